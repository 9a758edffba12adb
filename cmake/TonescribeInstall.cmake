# What `cmake --install` and the Debian package bring: both programs, the
# catalogues of every language, the desktop entry (named after the
# application id the sound server sees, translated by translations/), the
# hicolor icons (a scalable picture and PNGs drawn from it), the AppStream
# metadata, the manual pages (compressed, as Debian wants them), and the
# licence and changelog where Debian looks for them.
set(TONESCRIBE_ID org.tonescribe.Tonescribe)

install(FILES res/icons/${TONESCRIBE_ID}.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 24 32 48 64 128 256)
  install(FILES res/icons/${TONESCRIBE_ID}-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${TONESCRIBE_ID}.png)
endforeach()

# Compressed reproducibly (no name, no time stamp).
set(compressed)
foreach(source man/tonescribe.1 man/tonescribe-analyse.1 res/changelog)
  get_filename_component(name ${source} NAME)
  set(output ${PROJECT_BINARY_DIR}/compressed/${name}.gz)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/compressed
    COMMAND gzip -9n -c ${PROJECT_SOURCE_DIR}/${source} > ${output}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source} VERBATIM)
  list(APPEND compressed ${output})
endforeach()
add_custom_target(tonescribe_compressed ALL DEPENDS ${compressed})
install(FILES ${PROJECT_BINARY_DIR}/compressed/tonescribe.1.gz
              ${PROJECT_BINARY_DIR}/compressed/tonescribe-analyse.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES res/copyright ${PROJECT_BINARY_DIR}/compressed/changelog.gz
              docs/images/plot-example.png docs/images/spectrogram-example.png
              docs/images/tuner-example.png docs/images/level-example.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tonescribe)

# `make package`: a Debian package whose dependencies dpkg-shlibdeps finds.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tonescribe)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Tonescribe developers")
set(CPACK_PACKAGE_CONTACT "The Tonescribe developers <developers@tonescribe.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "oscilloscope, spectrum analyser and tone generator for the classroom")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "Tonescribe shows sound: press Play and watch what the computer plays or\n\
hears, as a waveform with its frequency and level or as a spectrum with its\n\
peaks. Its own sine-wave generator is tuned with the arrow keys. It records\n\
through PulseAudio or PipeWire, and runs without sound hardware on a\n\
built-in virtual sound card. tonescribe-analyse prints the same analysis for\n\
any recording.")
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.tonescribe.example/")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's platforms beside its libraries: X11 (xcb) and Wayland desktops; Qt's own
# catalogues, for the buttons of its dialogs in the user's language.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
include(CPack)
