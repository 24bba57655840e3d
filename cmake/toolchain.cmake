# Option structs are filled by name and lean on their defaults, hence the missing initialisers.
# g++ 12 reports overlaps and overruns inside std::string and std::vector that are not there.
# Contracted multiply-adds would make replays differ between processors.
add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-restrict -Wno-stringop-overflow -Wno-stringop-overread -ffp-contract=off)
# What the code already meets, so that it stays so.
add_compile_options(-Wshadow=compatible-local -Wnon-virtual-dtor -Wsuggest-override -Wduplicated-cond
                    -Wlogical-op -Wold-style-cast -Wpedantic)

find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold -Wl,--as-needed)
endif()

find_package(PkgConfig REQUIRED)
find_package(box2d REQUIRED)
find_package(fmt REQUIRED)
find_package(nlohmann_json REQUIRED)
pkg_check_modules(PLATFORM REQUIRED IMPORTED_TARGET
                  sdl2 libpng libzstd freetype2 harfbuzz sndfile libcurl libcrypto pugixml)

# Sets `result` to every source file under the given folders.
function(sources_in result)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE found CONFIGURE_DEPENDS ${ARGN})
  set(${result} ${found} PARENT_SCOPE)
endfunction()

if(CMAKE_CXX_FLAGS MATCHES "sanitize=address")
  add_library(keep_libraries OBJECT cmake/keep_libraries.cpp)
  link_libraries($<TARGET_OBJECTS:keep_libraries>)
endif()
