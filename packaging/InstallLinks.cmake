# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by `cmake --install` (and so by cpack) once the prefix is known:
# - links in the program folder to the pictures and the tune in share/, where the game finds
#   them beside itself;
# - the command, a link to the program;
# - the menu entry that starts it.
# Every link is relative, so the installed tree can be moved whole.
#
# Debian's PATH holds /usr/games and /usr/local/games; under any other prefix (~/.local) the
# command goes into bin/, and the menu entry names it by its full path, since the desktop's
# PATH need not hold that folder.
set(prefix "${CMAKE_INSTALL_PREFIX}")
set(installed)

function(install_link target link)
  get_filename_component(folder "${link}" DIRECTORY)
  file(RELATIVE_PATH relative "${folder}" "${target}")
  set(staged "$ENV{DESTDIR}${link}")
  get_filename_component(staged_folder "${staged}" DIRECTORY)
  file(MAKE_DIRECTORY "${staged_folder}")
  file(REMOVE "${staged}")
  file(CREATE_LINK "${relative}" "${staged}" SYMBOLIC)
  message(STATUS "Installing: ${staged} -> ${relative}")
  set(installed ${installed} "${staged}" PARENT_SCOPE)
endfunction()

foreach(name IN LISTS QTT_DATA_FILES)
  install_link("${prefix}/${QTT_DATA_DIR}/${name}" "${prefix}/${QTT_PROGRAM_DIR}/${name}")
endforeach()

if(prefix STREQUAL "/usr" OR prefix STREQUAL "/usr/local")
  set(command "${prefix}/games/${QTT_PACKAGE}")
  set(exec "${QTT_PACKAGE}")
else()
  set(command "${prefix}/bin/${QTT_PACKAGE}")
  set(exec "${command}")
endif()
install_link("${prefix}/${QTT_PROGRAM_DIR}/tictac" "${command}")

file(READ "${QTT_DESKTOP_ENTRY}" entry)
# The game's own Exec and its actions' (`Exec=quarn-tac-toe --host`) alike.
string(REGEX REPLACE "\nExec=${QTT_PACKAGE}([ \n])" "\nExec=${exec}\\1" entry "${entry}")
set(desktop "$ENV{DESTDIR}${prefix}/share/applications/${QTT_PACKAGE}.desktop")
file(WRITE "${desktop}" "${entry}")
file(CHMOD "${desktop}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
message(STATUS "Installing: ${desktop}")
list(APPEND installed "${desktop}")

list(APPEND CMAKE_INSTALL_MANIFEST_FILES ${installed})
