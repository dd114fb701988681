# Shared build rules: every library is one folder whose sources are found by glob,
# so adding a file never means editing a list another developer is editing too.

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
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_LINKS} PRIVATE ${ARG_PRIVATE_LINKS})
  target_precompile_headers(${name} PRIVATE ${ORVALIN_COMMON_HEADERS})
  orvalin_warnings(${name})
endfunction()

# orvalin_add_test_suite(Library [WIDGETS] [LINKS ...]): one test executable per
# library, built from tests/<Library>/ and run through CTest. WIDGETS runs the
# suite under a QApplication, which widgets, fonts and painting need.
function(orvalin_add_test_suite library)
  cmake_parse_arguments(ARG "WIDGETS" "" "LINKS;PROPERTIES" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR}/${library})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.h)
  if(NOT TARGET ${library} OR NOT sources)
    return()
  endif()
  set(target ${library}Tests)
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
  gtest_discover_tests(${target}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen" ${ARG_PROPERTIES})
endfunction()
