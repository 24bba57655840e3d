# The bakes run on every build and decide for themselves what has changed.
set(ASSETS ${CMAKE_BINARY_DIR}/assets)
file(MAKE_DIRECTORY ${ASSETS})

# The system's interpreter comes first: it is the one that has the packaged modules.
find_program(PYTHON python3 NO_SYSTEM_ENVIRONMENT_PATH REQUIRED)

add_custom_target(assets ALL)

function(add_bake name)
  add_custom_target(bake_${name}
    COMMAND ${CMAKE_COMMAND} -E env NIVALUNE_BAKE_CACHE=${CMAKE_SOURCE_DIR}/build/bake-cache
            ${PYTHON} -B ${CMAKE_SOURCE_DIR}/tools/bake/${name}.py --out ${ASSETS}
    COMMENT "Baking ${name}"
    VERBATIM)
  add_dependencies(assets bake_${name})
endfunction()

add_bake(art)
add_bake(sound)

# Levels and chats are read as they are written, so an edit shows without a build.
foreach(folder levels chat)
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/assets/${folder} ${ASSETS}/${folder} SYMBOLIC)
endforeach()

# The files that src/engine/ui/text/fonts.cpp names.
foreach(font Mplus2-Black.otf Mplus2-SemiBold.otf Mplus1Code-Medium.otf Mplus1Code-Bold.otf
             DejaVuSans-Bold.ttf)
  find_file(FONT_${font} ${font} PATH_SUFFIXES share/fonts/opentype/mplus share/fonts/truetype/dejavu
            REQUIRED)
  configure_file(${FONT_${font}} ${ASSETS}/fonts/${font} COPYONLY)
endforeach()
