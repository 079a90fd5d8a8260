# What `cmake --install` puts where, Debian's way, and the .deb CPack makes of it
# (tools/package). Only what a player needs is installed: the game, its menu entry, icons,
# metainfo, manual page and the package's documents; nothing the tests or benchmarks use.
include(GNUInstallDirs)

# The desktop's name for the game: the menu entry, the icon and the metainfo share it.
set(FACEOFF_APP_ID "net.faceoff.faceoff")
set(FACEOFF_GENERATED ${PROJECT_BINARY_DIR}/data)

configure_file(data/faceoff.desktop.in ${FACEOFF_GENERATED}/${FACEOFF_APP_ID}.desktop @ONLY)
configure_file(data/faceoff.metainfo.xml.in ${FACEOFF_GENERATED}/${FACEOFF_APP_ID}.metainfo.xml @ONLY)
configure_file(data/faceoff.6.in ${FACEOFF_GENERATED}/faceoff.6 @ONLY)

# The icon at each size, drawn by the game's renderer (app/icon_tool.cpp).
set(FACEOFF_ICON_SIZES 64 128 256)
set(icons)
foreach(size IN LISTS FACEOFF_ICON_SIZES)
  set(png ${FACEOFF_GENERATED}/icons/${size}/${FACEOFF_APP_ID}.png)
  add_custom_command(OUTPUT ${png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${FACEOFF_GENERATED}/icons/${size}
    COMMAND ${CMAKE_COMMAND} -E env SDL_VIDEODRIVER=dummy $<TARGET_FILE:faceoff-icon> ${size} ${png}
    DEPENDS faceoff-icon
    COMMENT "Drawing the ${size} px icon")
  list(APPEND icons ${png})
endforeach()

# Debian keeps manual pages and the changelog compressed; -n leaves the time out of the gzip
# header so the package is the same every time it is built.
set(man_gz ${FACEOFF_GENERATED}/faceoff.6.gz)
set(changelog_gz ${FACEOFF_GENERATED}/changelog.gz)
add_custom_command(OUTPUT ${man_gz}
  COMMAND gzip -9n -c ${FACEOFF_GENERATED}/faceoff.6 > ${man_gz}
  DEPENDS ${FACEOFF_GENERATED}/faceoff.6 VERBATIM)
add_custom_command(OUTPUT ${changelog_gz}
  COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/data/changelog > ${changelog_gz}
  DEPENDS ${PROJECT_SOURCE_DIR}/data/changelog VERBATIM)
add_custom_target(faceoff-data ALL DEPENDS ${icons} ${man_gz} ${changelog_gz})

install(TARGETS faceoff RUNTIME DESTINATION ${CMAKE_INSTALL_PREFIX}/games)
install(FILES ${FACEOFF_GENERATED}/${FACEOFF_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${FACEOFF_GENERATED}/${FACEOFF_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size IN LISTS FACEOFF_ICON_SIZES)
  install(FILES ${FACEOFF_GENERATED}/icons/${size}/${FACEOFF_APP_ID}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES data/faceoff.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
        RENAME ${FACEOFF_APP_ID}.svg)
install(FILES ${man_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES data/copyright ${changelog_gz} DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The .deb.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME faceoff)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Faceoff developers <developers@faceoff.net>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "two-player party games for one screen")
# CPack puts the summary first; this is the long description under it.
set(CPACK_PACKAGE_DESCRIPTION "Faceoff is a collection of small games for two people sitting at either end
of one screen, red at the bottom and blue at the top: pool, air hockey,
tic-tac-toe, a bomber arena, knife throw and two dozen more. Each can also be
played alone against the computer at Easy, Medium or Hard, and a tournament
plays three neighbouring games in a row for stars.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the game links, worked out from the executable; the font is read at run
# time through fontconfig, so it is named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_STRIP_FILES ON)
include(CPack)
