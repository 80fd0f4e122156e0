# Writes the CTest tests of one test executable: one test per suite, named
# after it ("SelvaneWindow", "EveryComparisonOnOneTwoAndThreeKeys/SeekTest"),
# which runs that suite's tests in one process. A process of the test
# program costs about as much as a short test (the application, its fonts
# and its home), so one per suite rather than one per test; the tests of a
# suite are written to run in one process in any case, as the executable
# run whole runs all of them. A failing test is named in the output that
# `ctest --output-on-failure` shows.
#
# Run after each link of a test executable:
#   cmake -D EXE=<executable> -D WORKDIR=<folder> -D OUT=<file> -P SuiteTests.cmake
execute_process(COMMAND "${EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_VARIABLE listed ERROR_VARIABLE said RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${result}):\n${said}")
endif()

string(REPLACE "\n" ";" lines "${listed}")
set(tests "")
foreach(line IN LISTS lines)
  # A suite's line ends with its dot, and a typed suite's with a comment;
  # the tests' lines below it are indented.
  if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
    set(suite "${CMAKE_MATCH_1}")
    string(APPEND tests
      "add_test([==[${suite}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] "
      "ENVIRONMENT [==[QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8]==])\n")
  endif()
endforeach()
if(tests STREQUAL "")
  message(FATAL_ERROR "${EXE} lists no tests")
endif()
file(WRITE "${OUT}" "${tests}")
