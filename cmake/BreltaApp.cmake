# The QML module "Brelta" (every *.qml under src/, flattened into one folder of the module so that
# pages reach each other by name) and the program itself. Included from the top-level folder so
# that the module may take files from every subsystem's qml/ folder.

file(GLOB_RECURSE BRELTA_QML_FILES CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src/*.qml)
file(GLOB_RECURSE BRELTA_QML_JS CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/src/*.js)
foreach(f IN LISTS BRELTA_QML_FILES BRELTA_QML_JS)
    get_filename_component(_name ${f} NAME)
    set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS ${_name})
    file(READ ${PROJECT_SOURCE_DIR}/${f} _text)
    if(_text MATCHES "pragma Singleton")
        set_source_files_properties(${f} PROPERTIES QT_QML_SINGLETON_TYPE TRUE)
    endif()
endforeach()
file(GLOB BRELTA_ASSETS CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/assets/*)
foreach(f IN LISTS BRELTA_ASSETS)
    get_filename_component(_name ${f} NAME)
    set_source_files_properties(${f} PROPERTIES QT_RESOURCE_ALIAS assets/${_name})
endforeach()

# Compiling the QML ahead costs a minute of build per few edited files; a working build may turn
# it off (-DBRELTA_QML_CACHEGEN=OFF) and let the engine compile at start-up instead.
option(BRELTA_QML_CACHEGEN "Compile the QML ahead of time" ON)
set(_cachegen "")
if(NOT BRELTA_QML_CACHEGEN)
    set(_cachegen NO_CACHEGEN)
endif()
qt_add_library(brelta_qml STATIC)
qt_add_qml_module(brelta_qml
    URI Brelta
    VERSION 1.0
    QML_FILES ${BRELTA_QML_FILES} ${BRELTA_QML_JS}
    RESOURCES ${BRELTA_ASSETS}
    NO_LINT
    ${_cachegen}
)
target_link_libraries(brelta_qml PRIVATE Qt6::Quick Qt6::QuickControls2)

qt_add_executable(brelta src/app/main.cpp)
target_link_libraries(brelta PRIVATE brelta_appcore brelta_qmlplugin Qt6::QuickControls2)
install(TARGETS brelta RUNTIME DESTINATION bin)

# Desktop integration: the application menu entry and its icon.
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/dist/brelta.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/brelta.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
# The same icon drawn at fixed sizes (made from the SVG), for menus that do not draw SVG.
foreach(size 16 24 32 48 64 128 256)
    install(FILES ${PROJECT_SOURCE_DIR}/assets/brelta-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME brelta.png)
endforeach()
