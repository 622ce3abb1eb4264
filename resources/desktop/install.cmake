# What `cmake --install` puts where (FHS places under CMAKE_INSTALL_PREFIX), and the Debian
# package built from it by CPack (scripts/package.sh).
include(GNUInstallDirs)

set(TOCSIN_DESKTOP_DIR ${CMAKE_CURRENT_LIST_DIR})
install(TARGETS tocsin RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${TOCSIN_DESKTOP_DIR}/tocsin.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${TOCSIN_DESKTOP_DIR}/org.example.tocsin.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size 16 24 32 48 64 128 256)
  install(FILES ${PROJECT_SOURCE_DIR}/resources/icons/128-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME tocsin.png)
endforeach()
# The program looks for its help at <bindir>/../share/tocsin/help.
# ... in English (index.html) and in each shipped language (index.<language>.html).
file(GLOB tocsin_help_pages ${PROJECT_SOURCE_DIR}/src/app/help/index*.html)
install(FILES ${tocsin_help_pages} DESTINATION ${CMAKE_INSTALL_DATADIR}/tocsin/help)

# The user unit starts the installed program; user units live in <prefix>/lib/systemd/user, not
# in the multiarch library folder.
set(TOCSIN_INSTALLED_PROGRAM ${CMAKE_INSTALL_FULL_BINDIR}/tocsin)
configure_file(${TOCSIN_DESKTOP_DIR}/tocsin.service.in ${CMAKE_BINARY_DIR}/tocsin.service @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/tocsin.service DESTINATION lib/systemd/user)

# Debian wants the man page and the changelog compressed, reproducibly (-n: no time stamp).
find_program(GZIP gzip REQUIRED)
foreach(doc tocsin.1 changelog)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${doc}.gz
                     COMMAND ${GZIP} -9nc ${TOCSIN_DESKTOP_DIR}/${doc} > ${CMAKE_BINARY_DIR}/${doc}.gz
                     DEPENDS ${TOCSIN_DESKTOP_DIR}/${doc})
endforeach()
add_custom_target(tocsin_docs ALL DEPENDS ${CMAKE_BINARY_DIR}/tocsin.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)
install(FILES ${CMAKE_BINARY_DIR}/tocsin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${TOCSIN_DESKTOP_DIR}/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tocsin)
# The polkit rule that lets the daily shutdown switch the computer off (README).
install(FILES ${TOCSIN_DESKTOP_DIR}/50-tocsin-power-off.rules DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tocsin/examples)
install(FILES ${CMAKE_BINARY_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tocsin)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tocsin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Tocsin maintainers <maintainers@tocsin.example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "play timed bells and announcements over the loudspeakers")
# One string: separate quoted pieces would make a CMake list, whose ";" would start lines.
string(CONCAT CPACK_DEBIAN_PACKAGE_DESCRIPTION
       "Tocsin keeps a table of playback tasks for a site's public-address system:\n"
       "each task starts on its second, sets the master volume, plays its playlist\n"
       "and stops on its end second. It starts with the desktop session and is\n"
       "restarted by its systemd user unit after a crash or a hang.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://tocsin.example.org)
# The shared libraries it links, as dpkg-shlibdeps computes them ...
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# ... and what it loads at run time: GStreamer's plug-ins (playbin, the sinks, the decoders, MIDI
# through fluidsynth), the General MIDI soundfont, the form's fonts, xdg-open, and Qt's own
# translations (standard buttons and dialogs in the desktop's language).
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, gstreamer1.0-plugins-bad, gstreamer1.0-plugins-ugly, gstreamer1.0-libav, fluid-soundfont-gm, fonts-liberation, fonts-arphic-uming, fonts-dejavu-core, xdg-utils, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "pulseaudio | pipewire-pulse, polkitd")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
include(CPack)
