# A tool is a folder of tools/: its main.cpp makes the program NAME, and the other files the
# library NAME_lib, which tests can use too.
function(add_tool name)
  sources_in(sources tools/${name})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name}_lib STATIC ${sources})
  target_include_directories(${name}_lib PUBLIC tools)
  target_link_libraries(${name}_lib PUBLIC ${ARGN})

  add_executable(${name} tools/${name}/main.cpp)
  target_link_libraries(${name} PRIVATE ${name}_lib)
  add_dependencies(${name} assets)
endfunction()

add_tool(playtest scenes)
add_tool(solve playtest_lib)
target_include_directories(solve PRIVATE tests)
add_tool(shake playtest_lib)
target_include_directories(shake_lib PRIVATE tests)
add_tool(levelshot playtest_lib)
target_include_directories(levelshot PRIVATE tests)

pkg_check_modules(HTTPS_SERVER REQUIRED IMPORTED_TARGET cpp-httplib openssl)
add_tool(server engine)
target_link_libraries(server_lib PRIVATE PkgConfig::HTTPS_SERVER nlohmann_json::nlohmann_json)

# Only compiled, to keep them in step with the code; tools/fuzz/run links them with clang's fuzzer.
sources_in(fuzzer_sources tools/fuzz)
add_library(fuzzers OBJECT ${fuzzer_sources})
target_link_libraries(fuzzers PRIVATE frontend)

# Benchmarks register themselves, which the linker would drop from a library.
find_package(benchmark REQUIRED)
sources_in(bench_sources tools/bench)
list(FILTER bench_sources EXCLUDE REGEX "/bench/launch/")
add_executable(bench ${bench_sources} tests/support/level_sketch.cpp)
target_include_directories(bench PRIVATE tests)
target_link_libraries(bench PRIVATE playtest_lib server_lib benchmark::benchmark)
target_compile_definitions(bench PRIVATE NIVALUNE_JOURNEYS="${CMAKE_SOURCE_DIR}/tests/journeys")

pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2)
add_executable(empty_window tools/bench/launch/empty_window.cpp)
target_link_libraries(empty_window PRIVATE PkgConfig::SDL)
add_library(picture_limit MODULE tools/bench/launch/picture_limit.cpp)
target_include_directories(picture_limit PRIVATE tools)
add_dependencies(bench nivalune empty_window picture_limit)
