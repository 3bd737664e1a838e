# Run by CPack on the installed tree before it makes the Debian package, to make it what Debian
# wants of a game. Debian keeps the programs of its games section in /usr/games, so both launchers
# move there from /usr/bin, which is left empty and goes, and the desktop entry follows the game's.
# A launcher finds the program folder by a path relative to itself, ../lib/pebbrix, which is the
# same from either folder.
file(GLOB_RECURSE PEBBRIX_STAGED_LAUNCHERS LIST_DIRECTORIES false
  "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER PEBBRIX_STAGED_LAUNCHERS INCLUDE REGEX "/usr/bin/pebbrix(-cli)?$")
list(LENGTH PEBBRIX_STAGED_LAUNCHERS PEBBRIX_FOUND)
if(NOT PEBBRIX_FOUND EQUAL 2)
  message(FATAL_ERROR "not usr/bin/pebbrix and usr/bin/pebbrix-cli under ${CPACK_TEMPORARY_INSTALL_DIRECTORY}: ${PEBBRIX_STAGED_LAUNCHERS}")
endif()
list(GET PEBBRIX_STAGED_LAUNCHERS 0 PEBBRIX_STAGED_BIN)
get_filename_component(PEBBRIX_STAGED_BIN "${PEBBRIX_STAGED_BIN}" DIRECTORY)
get_filename_component(PEBBRIX_STAGED_USR "${PEBBRIX_STAGED_BIN}" DIRECTORY)
file(MAKE_DIRECTORY "${PEBBRIX_STAGED_USR}/games")
foreach(PEBBRIX_LAUNCHER pebbrix pebbrix-cli)
  file(RENAME "${PEBBRIX_STAGED_BIN}/${PEBBRIX_LAUNCHER}" "${PEBBRIX_STAGED_USR}/games/${PEBBRIX_LAUNCHER}")
endforeach()
file(GLOB PEBBRIX_LEFT_IN_BIN "${PEBBRIX_STAGED_BIN}/*")
if(PEBBRIX_LEFT_IN_BIN)
  message(FATAL_ERROR "more than the launchers in usr/bin: ${PEBBRIX_LEFT_IN_BIN}")
endif()
file(REMOVE_RECURSE "${PEBBRIX_STAGED_BIN}")  # empty, as just checked
set(PEBBRIX_STAGED_DESKTOP "${PEBBRIX_STAGED_USR}/share/applications/pebbrix.desktop")
file(READ "${PEBBRIX_STAGED_DESKTOP}" PEBBRIX_ENTRY)
string(REPLACE "\nExec=/usr/bin/pebbrix " "\nExec=/usr/games/pebbrix " PEBBRIX_MOVED "${PEBBRIX_ENTRY}")
if(PEBBRIX_MOVED STREQUAL PEBBRIX_ENTRY)
  message(FATAL_ERROR "the desktop entry does not start /usr/bin/pebbrix")
endif()
file(WRITE "${PEBBRIX_STAGED_DESKTOP}" "${PEBBRIX_MOVED}")

# Stripped as Debian strips its packages' programs (dh_strip): the compilers' notes (.comment)
# go as well. CPack has stripped the rest already.
foreach(PEBBRIX_PROGRAM pebbrix pebbrix-cli)
  set(PEBBRIX_STAGED_PROGRAM "${PEBBRIX_STAGED_USR}/lib/pebbrix/${PEBBRIX_PROGRAM}")
  execute_process(COMMAND "${CPACK_OBJCOPY_EXECUTABLE}" --remove-section=.comment
                          --remove-section=.note "${PEBBRIX_STAGED_PROGRAM}"
                  RESULT_VARIABLE PEBBRIX_FAILED)
  if(PEBBRIX_FAILED)
    message(FATAL_ERROR "objcopy cannot strip ${PEBBRIX_STAGED_PROGRAM}")
  endif()
endforeach()

# What lintian says of the package that is as meant, each with its reason.
file(MAKE_DIRECTORY "${PEBBRIX_STAGED_USR}/share/lintian/overrides")
file(COPY_FILE "${CMAKE_CURRENT_LIST_DIR}/lintian-overrides"
  "${PEBBRIX_STAGED_USR}/share/lintian/overrides/pebbrix")
