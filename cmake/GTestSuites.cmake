# Run after a test program is linked: lists its GoogleTest suites and writes one
# CTest entry per suite, so that each suite runs in a process of its own while
# its cases share that process.
#   -D TEST_EXECUTABLE=<program> -D CTEST_FILE=<file to write>
#   -D TEST_PROPERTIES=<properties, "|" between the list's items>
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen ${TEST_EXECUTABLE} --gtest_list_tests
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  file(REMOVE ${CTEST_FILE})
  message(FATAL_ERROR "${TEST_EXECUTABLE} could not list its tests (${result}):\n${errors}")
endif()

string(REPLACE "|" ";" properties "${TEST_PROPERTIES}")
set(quoted "")
foreach(property IN LISTS properties)
  string(APPEND quoted " [==[${property}]==]")
endforeach()

string(REPLACE "\n" ";" lines "${listing}")
set(content "")
foreach(line IN LISTS lines)
  # A suite's line starts at the margin and ends its name with a dot; its
  # cases follow, indented.
  if(line MATCHES "^([^ ]+)\\.( |$)")
    set(suite ${CMAKE_MATCH_1})
    string(APPEND content
      "add_test([==[${suite}]==] [==[${TEST_EXECUTABLE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES${quoted})\n")
  endif()
endforeach()
file(WRITE ${CTEST_FILE} "${content}")
