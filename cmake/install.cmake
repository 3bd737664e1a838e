# Installing Pebbrix: the program folder as a whole (pebbrix, pebbrix-cli, pct32/, snd/, Maze/)
# under <prefix>/lib/pebbrix, launchers in <prefix>/bin, a desktop entry and the icon under
# <prefix>/share. The program reads everything from its own folder, so the folder stays whole;
# what the user writes goes to the user's folders when that folder is read-only.
#
#   cmake --build build && cmake --install build --prefix /usr/local

# Relative to the prefix; an architecture-dependent program folder, as /usr/lib/<package>.
set(PEBBRIX_INSTALL_DIR lib/pebbrix CACHE STRING "Pebbrix's program folder, relative to the install prefix")
if(IS_ABSOLUTE "${PEBBRIX_INSTALL_DIR}")
  message(FATAL_ERROR "PEBBRIX_INSTALL_DIR must be relative to the install prefix")
endif()

install(TARGETS pebbrix pebbrix-cli RUNTIME DESTINATION ${PEBBRIX_INSTALL_DIR})

# The pictures are drawn into the build folder by the ALL target pebbrix-pictures.
install(DIRECTORY ${PEBBRIX_OUTPUT_DIR}/pct32 DESTINATION ${PEBBRIX_INSTALL_DIR}
  FILES_MATCHING PATTERN "*.bmp")
# And the sounds by the ALL target pebbrix-sound-files.
install(DIRECTORY ${PEBBRIX_OUTPUT_DIR}/snd DESTINATION ${PEBBRIX_INSTALL_DIR}
  FILES_MATCHING PATTERN "*.wav")

# The sample mazes from the sources rather than the build's Maze/, where the designer of a
# build-folder copy saves the developer's own mazes. Maze/ is made even when there are none, as
# the file dialogs start there.
file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/pebbrix-install/Maze)
install(DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/pebbrix-install/Maze DESTINATION ${PEBBRIX_INSTALL_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/data/Maze/ DESTINATION ${PEBBRIX_INSTALL_DIR}/Maze
  FILES_MATCHING PATTERN "*.maz" PATTERN "*.txt")

# Launchers on the PATH. Plain links would do, since both programs find their folder through
# their real path, but a script keeps working when a packager copies bin/ instead of linking.
file(RELATIVE_PATH PEBBRIX_BIN_TO_PROGRAM /prefix/bin /prefix/${PEBBRIX_INSTALL_DIR})
foreach(PEBBRIX_PROGRAM pebbrix pebbrix-cli)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/launcher.sh.in
    ${CMAKE_CURRENT_BINARY_DIR}/pebbrix-install/bin/${PEBBRIX_PROGRAM} @ONLY)
  install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/pebbrix-install/bin/${PEBBRIX_PROGRAM}
    DESTINATION bin)
endforeach()

install(FILES ${PEBBRIX_OUTPUT_DIR}/pebbrix.png DESTINATION share/icons/hicolor/64x64/apps)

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
