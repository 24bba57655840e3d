# The program finds its assets at ../share/nivalune, so the installed tree can be moved.
install(TARGETS nivalune DESTINATION bin)
install(DIRECTORY ${ASSETS}/art ${ASSETS}/fonts ${ASSETS}/music ${ASSETS}/sounds
                  assets/chat assets/levels
        DESTINATION share/nivalune PATTERN ".*" EXCLUDE)

install(FILES packaging/nivalune.desktop DESTINATION share/applications)
install(FILES ${ASSETS}/art/icon.png DESTINATION share/icons/hicolor/256x256/apps
        RENAME nivalune.png)

# The terms of the packages whose work is baked into the assets.
foreach(package fonts-mplus fonts-dejavu-core iso-flags-png-320x240
                musescore-general-soundfont-small)
  find_file(LICENCE_${package} copyright PATH_SUFFIXES share/doc/${package})
  install(FILES ${LICENCE_${package}} DESTINATION share/doc/nivalune/licences RENAME ${package}.txt)
endforeach()
install(FILES README.md DESTINATION share/doc/nivalune)
