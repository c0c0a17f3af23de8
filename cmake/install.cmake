# What `cmake --install` puts under its prefix. The game finds its assets from where it stands.

include(GNUInstallDirs)

set(installed_assets ${CMAKE_INSTALL_DATADIR}/lumenwick/assets)
file(RELATIVE_PATH assets_from_program ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_DATADIR}/lumenwick/assets)
target_compile_definitions(lumenwick PRIVATE LUMENWICK_INSTALLED_ASSETS="${assets_from_program}")

# Borrowed assets are only a link in this build, and a link would be installed as a link.
set(assets ${PROJECT_BINARY_DIR}/assets)
if(LUMENWICK_BUILT_ASSETS)
  set(assets ${LUMENWICK_BUILT_ASSETS})
endif()

install(TARGETS lumenwick)
install(DIRECTORY ${assets}/ DESTINATION ${installed_assets} PATTERN ".*" EXCLUDE)
install(FILES packaging/lumenwick.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${assets}/atlas/window_icon.0.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/pixmaps RENAME lumenwick.png)

# The fonts travel with the assets, and their licences have to travel with them.
foreach(package fonts-mplus fonts-nanum)
  find_file(${package}_LICENCE copyright PATH_SUFFIXES share/doc/${package})
  if(${package}_LICENCE)
    install(FILES ${${package}_LICENCE} DESTINATION ${CMAKE_INSTALL_DOCDIR} RENAME ${package}.copyright)
  else()
    install(CODE "message(WARNING \"The licence of ${package} was not found\")")
  endif()
endforeach()
