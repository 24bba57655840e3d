enable_testing()
find_package(GTest REQUIRED)
include(GoogleTest)

# Tests find their fixtures through this link, beside the program like the assets.
file(CREATE_LINK ${CMAKE_SOURCE_DIR}/tests ${CMAKE_BINARY_DIR}/test-data SYMBOLIC)

add_library(test_base INTERFACE)
target_include_directories(test_base INTERFACE tests)
target_link_libraries(test_base INTERFACE GTest::gtest_main GTest::gmock)
# Optimising the assertion macros costs more time than it ever saves.
target_compile_options(test_base INTERFACE -O0)

# tests/NAME/ becomes the program NAME_tests.
function(add_tests name)
  sources_in(sources tests/${name})
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources})
  target_link_libraries(${name}_tests PRIVATE test_base ${ARGN})
  add_dependencies(${name}_tests assets)
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES TIMEOUT 900 LABELS ${name})
endfunction()

add_tests(engine engine server_lib)

add_layer(test_support FOLDERS tests/support ON test_base playtest_lib server_lib)
foreach(folder core hub runner world adventures chat frontend scenes levels tools)
  add_tests(${folder} test_support)
endforeach()
target_link_libraries(tools_tests PRIVATE levelshot_lib)

add_test(NAME Programs.RefuseABadStartInOneLine
         COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/programs_test.sh ${CMAKE_BINARY_DIR})

add_test(NAME ArtBake COMMAND ${PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/tools/art_bake_test.py)
add_test(NAME SoundBake COMMAND ${PYTHON} -B ${CMAKE_SOURCE_DIR}/tests/tools/sound_bake_test.py)
set_tests_properties(ArtBake SoundBake PROPERTIES LABELS tools)

add_dependencies(tools_tests solve)

# A level joins the tests by being there.
file(GLOB level_files CONFIGURE_DEPENDS assets/levels/[0-9][0-9][0-9].tmx)
foreach(file ${level_files})
  get_filename_component(level ${file} NAME_WE)
  add_test(NAME Level.${level} COMMAND solve --check ${level})
  set_tests_properties(Level.${level} PROPERTIES TIMEOUT 900 LABELS levels)
endforeach()

add_test(NAME Programs.RunWhereTheyAreInstalled
         COMMAND ${CMAKE_SOURCE_DIR}/tests/tools/install_test.sh ${CMAKE_BINARY_DIR})
add_test(NAME Programs.PlayInARealWindow
         COMMAND xvfb-run -a ${CMAKE_SOURCE_DIR}/tests/tools/window_test.sh ${CMAKE_BINARY_DIR})
add_test(NAME Programs.ShowARefusalOnTheDesktop
         COMMAND xvfb-run -a ${CMAKE_SOURCE_DIR}/tests/tools/message_box_test.sh ${CMAKE_BINARY_DIR})
set_tests_properties(Programs.ShowARefusalOnTheDesktop PROPERTIES TIMEOUT 300)
# The game plays on after a missing sound or picture, but says so.
set_tests_properties(Programs.RunWhereTheyAreInstalled Programs.PlayInARealWindow
                     PROPERTIES TIMEOUT 900 FAIL_REGULAR_EXPRESSION "nivalune: ")

# A short seeded share of what docs/testing.md calls shaking, in parts that run side by side.
foreach(first 0 19 38 57 76 95 114 133)
  add_test(NAME Shake.From${first} COMMAND shake ${first} 19 100)
  set_tests_properties(Shake.From${first} PROPERTIES TIMEOUT 900 LABELS shake
                       FAIL_REGULAR_EXPRESSION "nivalune: ")
endforeach()
