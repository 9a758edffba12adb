# tonescribe_test(<name> <label> <source>... [LIBS <lib>...])
#
# Builds one GoogleTest executable and registers each of its test cases with
# CTest under <label> (unit, gui or integration), so that `ctest -L <label>`
# runs one tier.
find_package(GTest REQUIRED)
include(GoogleTest)

function(tonescribe_test name label)
  cmake_parse_arguments(ARG "" "" "LIBS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${label} TIMEOUT 120)
endfunction()
