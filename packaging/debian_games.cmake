# Run by CPack on the installed tree before it makes the Debian package: Debian keeps the programs
# of its games section in /usr/games, so the game's launcher moves there from /usr/bin, and the
# desktop entry follows it. The launcher finds the program folder by a path relative to itself,
# ../lib/pebbrix, which is the same from either folder. pebbrix-cli stays in /usr/bin.
file(GLOB_RECURSE PEBBRIX_STAGED_LAUNCHER LIST_DIRECTORIES false
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER PEBBRIX_STAGED_LAUNCHER INCLUDE REGEX "/usr/bin/pebbrix$")
list(LENGTH PEBBRIX_STAGED_LAUNCHER PEBBRIX_FOUND)
if(NOT PEBBRIX_FOUND EQUAL 1)
  message(FATAL_ERROR "no single usr/bin/pebbrix under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}: ${PEBBRIX_STAGED_LAUNCHER}")
endif()
get_filename_component(PEBBRIX_STAGED_USR "${PEBBRIX_STAGED_LAUNCHER}" DIRECTORY)
get_filename_component(PEBBRIX_STAGED_USR "${PEBBRIX_STAGED_USR}" DIRECTORY)
file(MAKE_DIRECTORY "${PEBBRIX_STAGED_USR}/games")
file(RENAME "${PEBBRIX_STAGED_LAUNCHER}" "${PEBBRIX_STAGED_USR}/games/pebbrix")
set(PEBBRIX_STAGED_DESKTOP "${PEBBRIX_STAGED_USR}/share/applications/pebbrix.desktop")
file(READ "${PEBBRIX_STAGED_DESKTOP}" PEBBRIX_ENTRY)
string(REPLACE "\nExec=/usr/bin/pebbrix " "\nExec=/usr/games/pebbrix " PEBBRIX_MOVED "${PEBBRIX_ENTRY}")
if(PEBBRIX_MOVED STREQUAL PEBBRIX_ENTRY)
  message(FATAL_ERROR "the desktop entry does not start /usr/bin/pebbrix")
endif()
file(WRITE "${PEBBRIX_STAGED_DESKTOP}" "${PEBBRIX_MOVED}")
