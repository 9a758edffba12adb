# tonescribe_test(<name> <label> <source>... [OWN_MAIN] [GUI_MAIN] [THREADS] [LIBS <lib>...])
#
# Builds one GoogleTest executable and registers each of its test cases with
# CTest under <label> (unit, tool, gui or integration), so that `ctest -L <label>`
# runs one tier. GUI tests, and others that ask for GUI_MAIN, get the main of
# tests/support that starts a QApplication on Qt's offscreen platform, unless
# they bring their OWN_MAIN. THREADS marks tests
# that run device threads (a sound server's client thread, the virtual card's
# clock): they also carry the label `threads`, which the tsan preset runs, and
# the target `threads_tests` builds just them, so that the ThreadSanitizer tree
# compiles only what it runs.
find_package(GTest REQUIRED)
include(GoogleTest)

function(tonescribe_test name label)
  cmake_parse_arguments(ARG "OWN_MAIN;GUI_MAIN;THREADS" "" "LIBS" ${ARGN})
  if(ARG_OWN_MAIN)
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} Qt6::Widgets GTest::gmock GTest::gtest)
  elseif(ARG_GUI_MAIN OR label STREQUAL "gui")
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} tonescribe_guitestmain GTest::gmock)
  else()
    add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE tonescribe_options)
  # Outside the integration tier the sound goes to the virtual card, so that
  # no test depends on, or disturbs, a sound server on the machine.
  if(label STREQUAL "integration")
    set(audio "")
  else()
    set(audio "TONESCRIBE_AUDIO=virtual")
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS ${label} TIMEOUT 120 ENVIRONMENT "${audio}")
  if(ARG_THREADS)
    set_property(GLOBAL APPEND PROPERTY TONESCRIBE_THREADS_TESTS ${name})
    # The discovered tests exist only when CTest runs; a script it includes
    # after discovery gives them their second label.
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_threads.cmake)
    file(WRITE ${script}
      "if(${name}_TESTS)\n  set_tests_properties(\${${name}_TESTS} PROPERTIES LABELS \"${label};threads\")\nendif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()

# tonescribe_include_test(<name> <target> <header> ALLOWED|FORBIDDEN)
#
# A unit-tier test that compiles a file holding only `#include "<header>"`
# with the include paths <target> builds with: ALLOWED passes when it
# compiles, FORBIDDEN when the compiler cannot find the header, so that the
# layer boundaries the build draws are themselves tested.
function(tonescribe_include_test name target header verdict)
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/include_probes/${name}.cpp)
  file(WRITE ${probe} "#include \"${header}\"\n")
  add_test(NAME Layers.${name}
    COMMAND ${CMAKE_CXX_COMPILER} -std=c++20 -fsyntax-only
      "-I$<JOIN:$<TARGET_PROPERTY:${target},INCLUDE_DIRECTORIES>,;-I>" ${probe}
    COMMAND_EXPAND_LISTS)
  set_tests_properties(Layers.${name} PROPERTIES LABELS unit)
  if(verdict STREQUAL "FORBIDDEN")
    set_tests_properties(Layers.${name} PROPERTIES
      PASS_REGULAR_EXPRESSION "${header}: No such file or directory")
  endif()
endfunction()

# tonescribe_script_test(<name> <label> <script> [<arg>...])
#
# A test that is a shell script of tests/, run with bash from the build
# folder; it passes when the script exits 0.
function(tonescribe_script_test name label script)
  add_test(NAME ${name} COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/${script} ${ARGN}
           WORKING_DIRECTORY ${PROJECT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES LABELS ${label} TIMEOUT 120)
endfunction()

# tonescribe_test_variant(<name> <label> <suffix> <VAR=value>)
#
# Registers the cases of test program <name> once more, each name ending in
# <suffix>, run with one more environment variable: the same tests over
# another path of the platform layer.
function(tonescribe_test_variant name label suffix env)
  # One value per property: a list would be split by the discovery.
  string(REGEX REPLACE "^([^=]+)=" "\\1=set:" modification "${env}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    TEST_SUFFIX ${suffix}
    TEST_LIST ${name}${suffix}_TESTS
    PROPERTIES LABELS ${label} TIMEOUT 120 ENVIRONMENT "TONESCRIBE_AUDIO=virtual"
      ENVIRONMENT_MODIFICATION "${modification}")
endfunction()
