# The Windows build's own parts: each program's resources (icon, version),
# the window program on the GUI subsystem (no console window behind it),
# and `windows_folder`, which gathers what the programs need to run into
# one folder: the portable folder, and what the installer installs.
enable_language(RC)
find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(ico ${PROJECT_BINARY_DIR}/windows/tonescribe.ico)
set(pngs)
foreach(size 16 24 32 48 64 128 256)
  list(APPEND pngs ${PROJECT_SOURCE_DIR}/res/icons/org.tonescribe.Tonescribe-${size}.png)
endforeach()
add_custom_command(OUTPUT ${ico}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/windows
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/res/windows/make_ico.py ${ico} ${pngs}
  DEPENDS ${pngs} ${PROJECT_SOURCE_DIR}/res/windows/make_ico.py VERBATIM)
add_custom_target(tonescribe_ico DEPENDS ${ico})

function(tonescribe_windows_resources target description)
  set(TONESCRIBE_RC_NAME ${target})
  set(TONESCRIBE_RC_DESCRIPTION ${description})
  set(TONESCRIBE_ICO ${ico})
  set(rc ${PROJECT_BINARY_DIR}/windows/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/res/windows/tonescribe.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${ico})
  add_dependencies(${target} tonescribe_ico)
endfunction()

tonescribe_windows_resources(tonescribe "Tonescribe: oscilloscope, spectrum and tone generator")
tonescribe_windows_resources(tonescribe-analyse "Tonescribe's analyser of recordings")
set_target_properties(tonescribe PROPERTIES WIN32_EXECUTABLE ON)

# The folder: the programs, Qt's libraries and the plugins they load (the
# Windows platform, the offscreen one the analyser draws on, the native
# style), Qt's own catalogues for our languages, ours, the MinGW run-time,
# and qt.conf, which points Qt at all of them beside the programs.
set(folder ${PROJECT_BINARY_DIR}/Tonescribe)
get_target_property(qt_core Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(qt_bin ${qt_core} DIRECTORY)
get_filename_component(qt_prefix ${qt_bin} DIRECTORY)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-libgcc-file-name
                OUTPUT_VARIABLE libgcc OUTPUT_STRIP_TRAILING_WHITESPACE)
get_filename_component(runtime ${libgcc} DIRECTORY)
find_file(WINPTHREAD libwinpthread-1.dll PATHS /usr/x86_64-w64-mingw32/lib NO_DEFAULT_PATH REQUIRED)
set(qt_catalogues)
foreach(language ${TONESCRIBE_LANGUAGES} nn)
  string(REGEX REPLACE "_.*" "" short ${language})
  foreach(name qtbase_${language}.qm qtbase_${short}.qm)
    if(EXISTS /usr/share/qt6/translations/${name})
      list(APPEND qt_catalogues /usr/share/qt6/translations/${name})
    endif()
  endforeach()
endforeach()
list(REMOVE_DUPLICATES qt_catalogues)
set(own_catalogues ${PROJECT_BINARY_DIR}/translations/catalogues.sha256)
foreach(language ${TONESCRIBE_LANGUAGES})
  list(APPEND own_catalogues ${PROJECT_BINARY_DIR}/translations/tonescribe_${language}.qm)
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/windows/qt.conf
  "[Paths]\nPrefix = .\nPlugins = .\nTranslations = translations\n")
add_custom_target(windows_folder ALL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${folder}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}/platforms ${folder}/styles
          ${folder}/translations
  COMMAND ${CMAKE_COMMAND} -E copy $<TARGET_FILE:tonescribe> $<TARGET_FILE:tonescribe-analyse>
          ${PROJECT_BINARY_DIR}/windows/qt.conf ${folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${qt_bin}/Qt6Core.dll ${qt_bin}/Qt6Gui.dll
          ${qt_bin}/Qt6Widgets.dll ${runtime}/libstdc++-6.dll ${runtime}/libgcc_s_seh-1.dll
          ${WINPTHREAD} ${folder}
  COMMAND ${CMAKE_COMMAND} -E copy ${qt_prefix}/plugins/platforms/qwindows.dll
          ${qt_prefix}/plugins/platforms/qoffscreen.dll ${folder}/platforms
  COMMAND ${CMAKE_COMMAND} -E copy ${qt_prefix}/plugins/styles/qwindowsvistastyle.dll
          ${folder}/styles
  COMMAND ${CMAKE_COMMAND} -E copy ${own_catalogues} ${folder}/translations
  COMMAND ${CMAKE_COMMAND} -E copy ${qt_catalogues} ${folder}/translations
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${folder}/LICENSE.txt
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/res/windows/README.txt ${folder}
  DEPENDS tonescribe tonescribe-analyse tonescribe_translations VERBATIM)
