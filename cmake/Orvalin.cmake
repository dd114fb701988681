# Shared build rules: every library is one folder whose sources are found by glob,
# so adding a file never means editing a list another developer is editing too.

set(ORVALIN_CMAKE_DIR ${CMAKE_CURRENT_LIST_DIR})

# lld links the large programs of a debug build several times faster than the
# default linker, and CI's machine may have two cores.
find_program(ORVALIN_LLD ld.lld)
if(ORVALIN_LLD)
  add_link_options(-fuse-ld=lld)
endif()

function(orvalin_warnings target)
  # A local that hides another local; Clang names that check differently.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    set(shadow -Wshadow-uncaptured-local)
  else()
    set(shadow -Wshadow=local)
  endif()
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic ${shadow}
    -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual -Wimplicit-fallthrough
    -Wno-missing-field-initializers)
  # A unity build includes each file into another, where GCC takes every
  # anonymous-namespace type a template uses as one leaking from a header.
  if(CMAKE_UNITY_BUILD AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(ORVALIN_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# The headers nearly every file includes, compiled once per target: most of a
# file's compile time is Qt's and GoogleTest's headers, and CI may have 2 cores.
set(ORVALIN_COMMON_HEADERS
  <QByteArray> <QDateTime> <QString> <QStringList> <QUuid> <QObject>
  <algorithm> <functional> <memory> <optional> <utility> <vector>
  "${PROJECT_SOURCE_DIR}/OrvalinCore/Support/JsonRecord.h")

# Unity builds (CMAKE_UNITY_BUILD, on in the presets) compile a target's files a
# batch at a time, so that Qt's and GoogleTest's headers are parsed once per
# batch instead of once per file. X11's headers define macros (None, Bool,
# Status, Cursor...) that break any Qt header after them: files that include
# them are compiled alone.
function(orvalin_unity_exclusions)
  foreach(source ${ARGN})
    if(source MATCHES "\\.cpp$")
      file(STRINGS ${source} x11 REGEX "^#include <(X11|xcb)/" LIMIT_COUNT 1)
      if(x11)
        set_source_files_properties(${source} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endif()
  endforeach()
endfunction()

# orvalin_add_library(Name LINKS <public links...> [PRIVATE_LINKS ...])
function(orvalin_add_library name)
  cmake_parse_arguments(ARG "" "" "LINKS;PRIVATE_LINKS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  # A subfolder with a CMakeLists.txt of its own is a library of its own.
  file(GLOB_RECURSE ownLists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  foreach(ownList ${ownLists})
    get_filename_component(ownFolder ${ownList} DIRECTORY)
    list(FILTER sources EXCLUDE REGEX "^${ownFolder}/")
  endforeach()
  # A library folder that holds no sources yet is skipped, with its tests, so
  # that its first files can land without touching the project's lists.
  if(NOT sources)
    return()
  endif()
  orvalin_unity_exclusions(${sources})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  target_precompile_headers(${name} PRIVATE ${ORVALIN_COMMON_HEADERS})
  orvalin_warnings(${name})
endfunction()

# orvalin_add_test_suite(Library [WIDGETS] [FOLDER name] [LINKS ...]): one test
# executable per library, built from tests/<Library>/ (or tests/<name>/, for a
# second suite of one library) and run through CTest. WIDGETS runs the suite
# under a QApplication, which widgets, fonts and painting need.
function(orvalin_add_test_suite library)
  cmake_parse_arguments(ARG "WIDGETS" "FOLDER" "LINKS;PROPERTIES" ${ARGN})
  if(NOT ARG_FOLDER)
    set(ARG_FOLDER ${library})
  endif()
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${ARG_FOLDER})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT TARGET ${library} OR NOT sources)
    return()
  endif()
  set(target ${ARG_FOLDER}Tests)
  orvalin_unity_exclusions(${sources})
  add_executable(${target} ${sources})
  if(ARG_WIDGETS)
    set(main OrvalinWidgetTestMain)
  else()
    set(main OrvalinTestMain)
  endif()
  target_link_libraries(${target} PRIVATE ${library} ${main} OrvalinTestSupport ${ARG_LINKS})
  target_compile_definitions(${target} PRIVATE
    ORVALIN_TEST_DATA_DIR="${dir}/data")
  target_precompile_headers(${target} PRIVATE ${ORVALIN_COMMON_HEADERS} <gtest/gtest.h>)
  orvalin_warnings(${target})
  orvalin_discover_suites(${target} ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARG_PROPERTIES})
endfunction()

# One CTest entry per GoogleTest suite of a test program, found when the program
# is built. A process per suite keeps a suite's cases apart from every other
# suite's, while a process per case would start Qt, its fonts and often an X
# client over again for each of some two thousand cases.
function(orvalin_discover_suites target)
  string(REPLACE ";" "|" properties "${ARGN}")
  set(ctestFile ${CMAKE_CURRENT_BINARY_DIR}/${target}-suites.cmake)
  set(includeFile ${CMAKE_CURRENT_BINARY_DIR}/${target}-suites-include.cmake)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -D TEST_EXECUTABLE=$<TARGET_FILE:${target}> -D CTEST_FILE=${ctestFile}
      "-DTEST_PROPERTIES=${properties}" -P ${ORVALIN_CMAKE_DIR}/GTestSuites.cmake
    BYPRODUCTS ${ctestFile}
    VERBATIM)
  file(WRITE ${includeFile}
    "if(EXISTS [==[${ctestFile}]==])\n"
    "  include([==[${ctestFile}]==])\n"
    "else()\n"
    "  add_test([==[${target}_NOT_BUILT]==] [==[${target}_NOT_BUILT]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${includeFile})
endfunction()
