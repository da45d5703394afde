# What `cmake --install` puts where, and the .deb that `cpack -G DEB` makes of it.
# The game embeds its assets, so bin/ruravadid runs from any folder.
include(GNUInstallDirs)
set(RURAVADID_APP_ID io.github.ruravadid.Ruravadid)

install(TARGETS ruravadid RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(TARGET ruravadid-rating)
  install(TARGETS ruravadid-rating RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES packaging/${RURAVADID_APP_ID}.desktop
  DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/${RURAVADID_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY packaging/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES LICENSE docs/privacy.html DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(DIRECTORY licenses/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/licenses)

set(RURAVADID_MAINTAINER "The Ruravadid developers"
  CACHE STRING "Maintainer named in the .deb, as Name <e-mail>")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ruravadid)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${RURAVADID_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "geography quiz about the 197 countries of the world")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Ruravadid is a quiz about the countries of the world for a screen held upright.\n"
  "A campaign of 31 levels asks for capitals, flags, places on the map, currencies\n"
  "and figures of the countries of six parts of the world, with lives, coins, stars,\n"
  "achievements, a daily reward, an encyclopedia of all 197 countries, a rating of\n"
  "players and 33 languages.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so the shared-library scan cannot see them: the QML
# modules, the SVG image plugin that draws the icons, the rating's SQLite driver, the mixer.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml6-module-qtquick, qml6-module-qtquick-window, \
qml6-module-qtqml-workerscript, libqt6svg6, libqt6sql6-sqlite, libsdl2-mixer-2.0-0")
set(CPACK_STRIP_FILES ON)
include(CPack)
