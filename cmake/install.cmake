# Installing Pebbrix: the programs (pebbrix, pebbrix-cli) in their program folder
# <prefix>/lib/pebbrix; what is the same on every machine, the pictures (pct32/), sounds (snd/) and
# sample mazes (Maze/), in the data folder <prefix>/share/games/pebbrix; launchers in <prefix>/bin;
# and under <prefix>/share the desktop entry, the icons, the maze files' type, the software
# centre's description, the manual pages, the copyright and the change log. The Debian package is
# made from the same rules (cmake/package.cmake). A program with no pct32 beside it finds its data
# by the data folder's path relative to its own folder (findDataFolder), so the installed tree can
# be moved; what the user writes goes to the user's folders when the program folder is read-only.
#
#   cmake --build build && cmake --install build --prefix /usr/local

# Relative to the prefix; an architecture-dependent program folder, as /usr/lib/<package>.
set(PEBBRIX_INSTALL_DIR lib/pebbrix CACHE STRING "Pebbrix's program folder, relative to the install prefix")
# And the architecture-independent data, where Debian keeps its games' data.
set(PEBBRIX_DATA_DIR share/games/pebbrix CACHE STRING "Pebbrix's pictures, sounds and sample mazes, relative to the install prefix")
foreach(dir PEBBRIX_INSTALL_DIR PEBBRIX_DATA_DIR)
  if(IS_ABSOLUTE "${${dir}}")
    message(FATAL_ERROR "${dir} must be relative to the install prefix")
  endif()
endforeach()
# The programs' way from their folder to the data ("" when the data is in the program folder).
file(RELATIVE_PATH PEBBRIX_PROGRAM_TO_DATA /prefix/${PEBBRIX_INSTALL_DIR} /prefix/${PEBBRIX_DATA_DIR})
target_compile_definitions(pebbrix_assets PRIVATE PEBBRIX_INSTALLED_DATA="${PEBBRIX_PROGRAM_TO_DATA}")

install(TARGETS pebbrix pebbrix-cli RUNTIME DESTINATION ${PEBBRIX_INSTALL_DIR})

# The pictures are drawn into the build folder by the ALL target pebbrix-pictures.
install(DIRECTORY ${PEBBRIX_OUTPUT_DIR}/pct32 DESTINATION ${PEBBRIX_DATA_DIR}
  FILES_MATCHING PATTERN "*.bmp")
# And the sounds by the ALL target pebbrix-sound-files.
install(DIRECTORY ${PEBBRIX_OUTPUT_DIR}/snd DESTINATION ${PEBBRIX_DATA_DIR}
  FILES_MATCHING PATTERN "*.wav")

# The sample mazes from the sources rather than the build's Maze/, where the designer of a
# build-folder copy saves the developer's own mazes: data/Maze as it is, set folders and all.
# Maze/ is made even when there are none, as the file dialogs start there.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/pebbrix-install/Maze)
install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/pebbrix-install/Maze DESTINATION ${PEBBRIX_DATA_DIR})
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/data/Maze)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Maze/ DESTINATION ${PEBBRIX_DATA_DIR}/Maze)
endif()

# Launchers on the PATH. Plain links would do, since both programs find their folder through
# their real path, but a script keeps working when a packager copies bin/ instead of linking.
file(RELATIVE_PATH PEBBRIX_BIN_TO_PROGRAM /prefix/bin /prefix/${PEBBRIX_INSTALL_DIR})
foreach(PEBBRIX_PROGRAM pebbrix pebbrix-cli)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/launcher.sh.in
    ${CMAKE_CURRENT_BINARY_DIR}/pebbrix-install/bin/${PEBBRIX_PROGRAM} @ONLY)
  install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/pebbrix-install/bin/${PEBBRIX_PROGRAM}
    DESTINATION bin)
endforeach()

# The icons of the program and of its maze files at every size of the icon theme, drawn by the
# ALL target pebbrix-icons; the maze files' type, which names its icon and which the desktop
# entry opens; the software centre's description; the manual pages.
install(DIRECTORY ${CMAKE_BINARY_DIR}/icons/hicolor DESTINATION share/icons
  FILES_MATCHING PATTERN "*.png")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/pebbrix-mime.xml DESTINATION share/mime/packages
  RENAME pebbrix.xml)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/io.github.pebbrix.Pebbrix.metainfo.xml
  DESTINATION share/metainfo)
# Compressed as Debian wants them, without a time stamp so that the package is reproducible.
set(PEBBRIX_DOC_STAGE ${CMAKE_CURRENT_BINARY_DIR}/pebbrix-install/doc)
set(PEBBRIX_COMPRESSED)
foreach(doc man/pebbrix.6 man/pebbrix-cli.1 changelog)
  get_filename_component(doc_name ${doc} NAME)
  add_custom_command(OUTPUT ${PEBBRIX_DOC_STAGE}/${doc_name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PEBBRIX_DOC_STAGE}
    COMMAND sh -c "gzip -9n -c \"$1\" > \"$2\"" sh ${PROJECT_SOURCE_DIR}/packaging/${doc}
            ${PEBBRIX_DOC_STAGE}/${doc_name}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/${doc} VERBATIM)
  list(APPEND PEBBRIX_COMPRESSED ${PEBBRIX_DOC_STAGE}/${doc_name}.gz)
endforeach()
add_custom_target(pebbrix-docs ALL DEPENDS ${PEBBRIX_COMPRESSED})
install(FILES ${PEBBRIX_DOC_STAGE}/pebbrix.6.gz DESTINATION share/man/man6)
install(FILES ${PEBBRIX_DOC_STAGE}/pebbrix-cli.1.gz DESTINATION share/man/man1)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright DESTINATION share/doc/pebbrix)
install(FILES ${PEBBRIX_DOC_STAGE}/changelog.gz DESTINATION share/doc/pebbrix)

# The desktop entry names the launcher by its full path, which is known only when installing:
# `cmake --install --prefix` may choose another prefix than the one configured.
install(CODE "set(PEBBRIX_DESKTOP_TEMPLATE [[${PROJECT_SOURCE_DIR}/packaging/pebbrix.desktop.in]])
set(PEBBRIX_DESKTOP_STAGE [[${CMAKE_CURRENT_BINARY_DIR}/pebbrix-install/pebbrix.desktop]])")
install(CODE [==[
  set(PEBBRIX_DESKTOP_EXEC "${CMAKE_INSTALL_PREFIX}/bin/pebbrix")
  # A path with blanks or other reserved characters is quoted, and its own specials escaped.
  if(PEBBRIX_DESKTOP_EXEC MATCHES "[^A-Za-z0-9/._+-]")
    string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" PEBBRIX_DESKTOP_EXEC "${PEBBRIX_DESKTOP_EXEC}")
    string(REPLACE "\\" "\\\\" PEBBRIX_DESKTOP_EXEC "${PEBBRIX_DESKTOP_EXEC}")
    string(REPLACE "%" "%%" PEBBRIX_DESKTOP_EXEC "${PEBBRIX_DESKTOP_EXEC}")
    set(PEBBRIX_DESKTOP_EXEC "\"${PEBBRIX_DESKTOP_EXEC}\"")
  endif()
  configure_file("${PEBBRIX_DESKTOP_TEMPLATE}" "${PEBBRIX_DESKTOP_STAGE}" @ONLY)
  file(INSTALL "${PEBBRIX_DESKTOP_STAGE}" DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications")
]==])
