# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package: `cpack -G DEB` in a build folder makes brelta_<version>_<arch>.deb of what
# the install rules put under /usr (scripts/package builds one). Included from the top-level folder.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brelta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Brelta")
set(CPACK_PACKAGE_CONTACT "Brelta <hello@brelta.app>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Browse, play and download the JW audio and video catalogue")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

# brelta_<version>_<arch>.deb, Debian's own naming.
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://brelta.app/")
# The long description; CPack puts the summary above it and indents it.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Brelta is a desktop client for the public JW media catalogue: browse its audio
and video categories in a chosen language, play audio with a queue, shuffle and
a mini player, watch video with subtitles and a floating mini player, download
items or whole categories for use without a connection, keep playlists,
favourites and categories pinned to Home, search everything stored, and see the
service's news as desktop notifications. It is not affiliated with the
catalogue's publisher.")

# The libraries the program links are found by dpkg-shlibdeps; what it loads at run time is not.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(_brelta_runtime
    # The toolkit's QML modules the program's QML imports (its own are built into the program),
    # and the one the folder picker's own QML needs.
    qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-templates
    qml6-module-qtquick-layouts qml6-module-qtquick-window qml6-module-qtqml-workerscript
    qml6-module-qtqml-models qml6-module-qtmultimedia
    qml6-module-qtquick-dialogs qml6-module-qtcore qml6-module-qtquick-shapes
    qml6-module-qt-labs-folderlistmodel
    # SVG pictures and icons: a plugin, loaded when the first SVG is read.
    libqt6svg6
    # The media backend's elements: playback, network sources, and the H.264/AAC decoders.
    gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav
    # The interface's type and its icons (a ligature font read from its installed path).
    fonts-roboto-unhinted fonts-material-design-icons-iconfont)
list(JOIN _brelta_runtime ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
# Titles in every script of the catalogue, colour emoji, and a native Wayland window: the program
# runs without them, with empty boxes for the missing glyphs and through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-core, fonts-noto-cjk, fonts-noto-color-emoji, qt6-wayland")

include(CPack)
