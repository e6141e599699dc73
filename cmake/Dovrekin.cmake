# Helpers that every folder uses, so that all targets share flags and precompiled headers.

set(DOVREKIN_PCH_CORE <QString> <QStringList> <QDate> <QDateTime> <QVariant> <filesystem> <vector> <string> <memory>
    <functional> <optional>)
set(DOVREKIN_PCH_WIDGETS ${DOVREKIN_PCH_CORE} <QWidget> <QDialog> <QLabel> <QPushButton> <QLineEdit> <QLayout>)

# One precompiled header per kind of target, shared by every target of that kind: a header with
# debug information and sanitizers weighs ~200 MB, so one per target would fill a CI disk as the
# folders grow. GCC refuses a header built with a -D that the user lacks, so each host links the
# fewest Qt modules of its kind; targets with more modules use it, as the QT_*_LIB macros they add
# appear in none of its headers.
function(dovrekin_use_pch target kind)
    set(host dovrekin_pch_${kind})
    if(NOT TARGET ${host})
        add_library(${host} OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
        if(kind STREQUAL "core")
            target_link_libraries(${host} PRIVATE Qt6::Core)
            target_precompile_headers(${host} PRIVATE ${DOVREKIN_PCH_CORE})
        elseif(kind STREQUAL "widgets")
            target_link_libraries(${host} PRIVATE Qt6::Widgets)
            target_precompile_headers(${host} PRIVATE ${DOVREKIN_PCH_WIDGETS})
        else()
            target_link_libraries(${host} PRIVATE Qt6::Widgets GTest::gtest)
            target_precompile_headers(${host} PRIVATE ${DOVREKIN_PCH_WIDGETS} <gtest/gtest.h>)
        endif()
    endif()
    target_precompile_headers(${target} REUSE_FROM ${host})
endfunction()

# dovrekin_library(<name> [FORMS] SOURCES ... LIBS ...)
#   A folder library. FORMS marks one that may link Qt Widgets; every other one never does.
function(dovrekin_library name)
    cmake_parse_arguments(ARG "FORMS" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    if(ARG_FORMS)
        target_link_libraries(${name} PUBLIC Qt6::Widgets)
        dovrekin_use_pch(${name} widgets)
    else()
        target_link_libraries(${name} PUBLIC Qt6::Core)
        dovrekin_use_pch(${name} core)
    endif()
endfunction()

# dovrekin_test(<name> SOURCES ... LIBS ...)
#   A GoogleTest executable with the shared main (one offscreen QApplication), registered with CTest.
function(dovrekin_test name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${ARG_SOURCES})
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    target_link_libraries(${name} PRIVATE testsupport ${ARG_LIBS})
    dovrekin_use_pch(${name} test)
    # One CTest entry per executable: starting a process per test case costs more than the cases.
    add_test(NAME ${name} COMMAND ${name})
    set_tests_properties(${name} PROPERTIES
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0:detect_odr_violation=0")
endfunction()

# dovrekin_folder(<folder> LIBS ... FORMS_LIBS ...)
#   Builds src/<folder> as two libraries: <folder> from every source that needs no window, and
#   <folder>_forms from the windows (files named frm*.cpp or *_qt.cpp). Forms call modules, never
#   the reverse, so <folder> never links Qt Widgets.
function(dovrekin_folder folder)
    cmake_parse_arguments(ARG "" "" "LIBS;FORMS_LIBS" ${ARGN})
    set(dir ${CMAKE_SOURCE_DIR}/src/${folder})
    file(GLOB_RECURSE all CONFIGURE_DEPENDS ${dir}/*.cpp)
    set(core)
    set(forms)
    foreach(src IN LISTS all)
        get_filename_component(base ${src} NAME)
        if(base MATCHES "^frm" OR base MATCHES "_qt\\.cpp$")
            list(APPEND forms ${src})
        else()
            list(APPEND core ${src})
        endif()
    endforeach()
    if(NOT core)
        set(core ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    dovrekin_library(${folder} SOURCES ${core} LIBS ${ARG_LIBS})
    if(NOT forms)
        set(forms ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
    endif()
    dovrekin_library(${folder}_forms FORMS SOURCES ${forms} LIBS ${folder} ${ARG_FORMS_LIBS})
endfunction()
