# SPDX-FileCopyrightText: 2026 Brelta developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Helpers shared by every folder's CMakeLists.txt.

# brelta_texts(file...) - files of src/ whose interface texts lupdate reads ("ninja
# update_translations"; the catalogues' target is set up once every folder has named its files).
function(brelta_texts)
    foreach(f IN LISTS ARGN)
        get_filename_component(_abs ${f} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
        set_property(GLOBAL APPEND PROPERTY BRELTA_TEXT_SOURCES ${_abs})
    endforeach()
endfunction()

# brelta_library(NAME SOURCES file... LIBS lib...) - a static library of the calling folder's files.
function(brelta_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    brelta_texts(${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    # Its types' descriptions, for the QML module that declares them to QML (src/app/QmlTypes.h).
    qt_extract_metatypes(${name})
endfunction()

# brelta_qtest(NAME SOURCES src... LIBS lib... [DBUS]) - one QtTest executable registered with CTest.
# Tests run headless with a private temp home (see tests/support/run-test).
function(brelta_qtest name)
    cmake_parse_arguments(ARG "DBUS;XVFB" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test brelta_testsupport ${ARG_LIBS})
    set(_wrap ${PROJECT_SOURCE_DIR}/tests/support/run-test)
    set(_flags "")
    if(ARG_DBUS)
        list(APPEND _flags --dbus)
    endif()
    if(ARG_XVFB)
        list(APPEND _flags --xvfb)
    endif()
    add_test(NAME ${name} COMMAND ${_wrap} ${_flags} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 300 LABELS cpp)
endfunction()

# brelta_quicktest(NAME DIR qml-folder [XVFB]) - a Qt Quick Test runner over the tst_*.qml of a folder,
# with the app's QML module and services available.
function(brelta_quicktest name)
    cmake_parse_arguments(ARG "XVFB" "DIR" "" ${ARGN})
    add_executable(${name} ${PROJECT_SOURCE_DIR}/tests/support/quicktest_main.cpp)
    target_compile_definitions(${name} PRIVATE QUICK_TEST_SOURCE_DIR="${ARG_DIR}")
    target_link_libraries(${name} PRIVATE Qt6::QuickTest brelta_testsupport brelta_qml_modules)
    set(_flags "")
    if(ARG_XVFB)
        list(APPEND _flags --xvfb)
    endif()
    add_test(NAME ${name} COMMAND ${PROJECT_SOURCE_DIR}/tests/support/run-test ${_flags} $<TARGET_FILE:${name}>)
    set_tests_properties(${name} PROPERTIES TIMEOUT 600 LABELS qml)
endfunction()
