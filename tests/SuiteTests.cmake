# Writes the CTest tests of one test executable: one test per suite, named
# after it ("SelvaneWindow", "EveryComparisonOnOneTwoAndThreeKeys/SeekTest"),
# which runs that suite's tests in one process. A process of the test
# program costs about as much as a short test (the application, its fonts
# and its home), so one per suite rather than one per test; the tests of a
# suite are written to run in one process in any case, as the executable
# run whole runs all of them. A failing test is named in the output that
# `ctest --output-on-failure` shows. The cases of a parameterised suite are
# named by a generator of names (what each case stands for), never by their
# index, so that every name stays the same from run to run.
#
# Run after each link of a test executable:
#   cmake -D EXE=<executable> -D WORKDIR=<folder> -D OUT=<file> -P SuiteTests.cmake
set(listing "${OUT}.json")
execute_process(COMMAND "${EXE}" --gtest_list_tests "--gtest_output=json:${listing}"
  WORKING_DIRECTORY "${WORKDIR}"
  OUTPUT_QUIET ERROR_VARIABLE said RESULT_VARIABLE result
  TIMEOUT 60)
if(NOT result EQUAL 0 OR NOT EXISTS "${listing}")
  file(REMOVE "${OUT}" "${listing}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${result}):\n${said}")
endif()
file(READ "${listing}" json)
file(REMOVE "${listing}")

# The suites' names, read from the listing's JSON form (a parameter's text,
# which the plain listing prints, never gets in the way there).
string(JSON count LENGTH "${json}" testsuites)
set(tests "")
if(count GREATER 0)
  math(EXPR last "${count} - 1")
  foreach(i RANGE ${last})
    string(JSON suite GET "${json}" testsuites ${i} name)
    string(APPEND tests
      "add_test([==[${suite}]==] [==[${EXE}]==] [==[--gtest_filter=${suite}.*]==])\n"
      "set_tests_properties([==[${suite}]==] PROPERTIES WORKING_DIRECTORY [==[${WORKDIR}]==] "
      "ENVIRONMENT [==[LC_ALL=C.UTF-8]==])\n")
  endforeach()
endif()
if(tests STREQUAL "")
  message(FATAL_ERROR "${EXE} lists no tests")
endif()
file(WRITE "${OUT}" "${tests}")
