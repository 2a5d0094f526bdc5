# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program's QML: one module per feature folder, each a static library with its own plugin, and
# the program itself. Included from the top-level folder. A module imports only the modules below
# it (tests/qml_layers checks every file):
#   Brelta.Ui  <-  Brelta.Playback  <-  Brelta.Settings
#                                   <-  Brelta.Browse  <-  Brelta.Collection  <-  Brelta (app)

# Compiling the QML ahead costs a minute of build per few edited files; a working build may turn
# it off (-DBRELTA_QML_CACHEGEN=OFF) and let the engine compile at start-up instead.
option(BRELTA_QML_CACHEGEN "Compile the QML ahead of time" ON)

# brelta_qml_module(TARGET URI DIR FILES file... [DEPENDS uri...] [RESOURCES file...])
# The *.qml and *.js FILES of DIR (named inside DIR), flattened into the module so that its files
# reach each other by name; a file starting with "pragma Singleton" is a singleton. Links the C++
# module BreltaCore.
function(brelta_qml_module target uri dir)
    cmake_parse_arguments(ARG "" "" "FILES;DEPENDS;RESOURCES" ${ARGN})
    set(_files "")
    foreach(f IN LISTS ARG_FILES)
        list(APPEND _files ${dir}/${f})
    endforeach()
    set(_abs "")
    foreach(f IN LISTS _files)
        list(APPEND _abs ${PROJECT_SOURCE_DIR}/${f})
    endforeach()
    brelta_texts(${_abs})
    foreach(f IN LISTS _files)
        get_filename_component(_name ${f} NAME)
        set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${_name})
        file(READ ${PROJECT_SOURCE_DIR}/${f} _text)
        if(_text MATCHES "pragma Singleton")
            set_source_files_properties(${f} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
        endif()
    endforeach()
    set(_cachegen "")
    if(NOT BRELTA_QML_CACHEGEN)
        set(_cachegen NO_CACHEGEN)
    endif()
    string(REPLACE "." "" _class ${uri})
    qt_add_library(${target} STATIC)
    qt_add_qml_module(${target}
        URI ${uri}
        VERSION 1.0
        CLASS_NAME ${_class}Plugin
        QML_FILES ${_files}
        RESOURCES ${ARG_RESOURCES}
        DEPENDENCIES BreltaCore QtQuick ${ARG_DEPENDS}
        ${_cachegen}
    )
    target_link_libraries(${target} PRIVATE Qt6::Quick Qt6::QuickControls2)
    target_link_libraries(brelta_qml_modules INTERFACE ${target}plugin)
endfunction()

# Every executable that loads the program's QML links this and includes app/QmlModules.h.
add_library(brelta_qml_modules INTERFACE)
target_link_libraries(brelta_qml_modules INTERFACE brelta_appcore brelta_appcoreplugin)

brelta_qml_module(brelta_ui_qml Brelta.Ui src/ui/qml FILES
    ActionButton.qml Announcer.qml AppNavigation.qml AppNavigator.qml ConfirmDialog.qml
    DialogButton.qml DialogHeader.qml FocusRing.qml GlassBlur.qml GlassIconButton.qml GlassMenu.qml
    GlassMenuItem.qml IconMeaning.js IconTip.qml InfoRowDialog.qml LiquidGlassAppBar.qml
    LiquidGlassContainer.qml LiquidGlassDialog.qml ListRow.qml ListRowContent.qml MaterialIcon.qml
    MenuHeader.qml MiniPlayerFrame.qml PillSwitch.qml PlainToolTip.qml ProgressRing.qml
    RoundedMask.qml SettingsButton.qml SmartImage.qml SnackBarEntry.qml SnackBarHost.qml SoftGlow.qml
    SquareIconButton.qml SwipeSide.qml TapArea.qml Theme.qml UiHelpers.qml)
# The glass, the rounded masks and the glow are drawn by shaders of our own, baked at build time
# for every graphics API Qt Quick may use; the QML reaches them as "shaders/NAME.frag.qsb".
set(_shaders "")
foreach(f blurpass.frag glass.frag glow.frag roundedimage.frag)
    list(APPEND _shaders ${PROJECT_SOURCE_DIR}/src/ui/shaders/${f})
endforeach()
qt_add_shaders(brelta_ui_qml "brelta_ui_shaders"
    PREFIX "/Brelta/Ui"
    BASE ${PROJECT_SOURCE_DIR}/src/ui
    FILES ${_shaders}
)
brelta_qml_module(brelta_playback_qml Brelta.Playback src/playback/qml DEPENDS Brelta.Ui FILES
    AddToPlaylistDialog.qml AudioListTile.qml AudioListTileWithRemove.qml
    FollowingVideosList.qml FullScreenAudioPlayer.qml KeyboardShortcutsDialog.qml MediaActions.qml
    MediaContextMenu.qml MediaInfoDialog.qml MediaSwipeTile.qml MediaTileWithRemove.qml
    MiniPlayerWidget.qml MiniVideoPlayer.qml NoInternetDialog.qml PlaybackKeys.qml PlayerSpace.qml
    TileButtons.qml TimeSlider.qml VideoArea.qml VideoControls.qml VideoListTile.qml
    VideoListTileWithRemove.qml VideoPlayerScreen.qml VolumeControl.qml)
brelta_qml_module(brelta_settings_qml Brelta.Settings src/settings/qml DEPENDS Brelta.Ui Brelta.Playback FILES
    FolderChooser.qml LanguageList.qml LanguageSelectorSheet.qml SettingsLogic.js SettingsScreen.qml)
brelta_qml_module(brelta_browse_qml Brelta.Browse src/browse/qml DEPENDS Brelta.Ui Brelta.Playback FILES
    AudioCategoryListScreen.qml BrowseLimits.qml BrowseNavigation.qml CategoryCard.qml
    CategoryFetch.qml CategoryGrid.qml CategoryGridView.qml CategoryListPage.qml
    CategoryMediaList.qml FolderDetailScreen.qml SearchPage.qml SearchResultList.qml
    VideoCategoryListScreen.qml)
brelta_qml_module(brelta_collection_qml Brelta.Collection src/collection/qml
    DEPENDS Brelta.Ui Brelta.Playback Brelta.Browse FILES
    CategoryMenu.qml CollectionActions.qml CollectionCategoryRow.qml CollectionEntriesList.qml
    CollectionLogic.js CollectionPlaylistRow.qml DownloadsList.qml
    FavoritesScreen.qml HomeCategoryCardHolder.qml HomeCollectionCard.qml HomePlaylistCard.qml
    PlaylistDetailScreen.qml PlaylistInfoDialog.qml PlaylistItemsList.qml PlaylistMenu.qml
    PlaylistNameDialog.qml ReorderHandle.qml SelectableDownloadRow.qml DownloadJobRow.qml)
set(BRELTA_ASSETS "")
foreach(f brelta-128.png brelta-16.png brelta-24.png brelta-256.png brelta-32.png brelta-48.png brelta-64.png brelta.svg)
    list(APPEND BRELTA_ASSETS assets/${f})
endforeach()
foreach(f IN LISTS BRELTA_ASSETS)
    get_filename_component(_name ${f} NAME)
    set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS assets/${_name})
endforeach()
set(_features Brelta.Ui Brelta.Playback Brelta.Settings Brelta.Browse Brelta.Collection)
brelta_qml_module(brelta_qml Brelta src/app DEPENDS ${_features} RESOURCES ${BRELTA_ASSETS} FILES
    HomeHero.qml HomeLogic.js HomePlaylistsSection.qml HomePullFlickable.qml HomeSectionTitle.qml
    HomeTab.qml HomeVideoColumn.qml LegalDisclaimerDialog.qml LegalDisclaimerPanel.qml Main.qml
    MainScreen.qml PrefetchBanner.qml)

qt_add_executable(brelta src/app/main.cpp)
target_link_libraries(brelta PRIVATE brelta_qml_modules Qt6::QuickControls2)
install(TARGETS brelta RUNTIME DESTINATION bin)

# Desktop integration: the application menu entry and its icon.
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/dist/app.brelta.Brelta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What software centres show of the program (named by the same id as the desktop entry).
install(FILES ${PROJECT_SOURCE_DIR}/dist/app.brelta.Brelta.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The licence in Debian's machine-readable form, where every package keeps it.
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/brelta)
install(FILES ${PROJECT_SOURCE_DIR}/assets/brelta.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The same icon drawn at fixed sizes (made from the SVG), for menus that do not draw SVG.
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/brelta-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME brelta.png)
endforeach()

# The catalogues' update ("ninja update_translations") over every file of src/ named above.
get_property(_brelta_texts GLOBAL PROPERTY BRELTA_TEXT_SOURCES)
qt_add_lupdate(brelta_ui TS_FILES ${BRELTA_CATALOGUES} SOURCES ${_brelta_texts}
    OPTIONS -source-language es -no-obsolete -locations none)
