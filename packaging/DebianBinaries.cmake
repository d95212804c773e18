# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by cpack between installing into its staging folder and making the package: what Debian's
# own packaging tools do to a package's binaries (dh_strip, dh_shlibdeps).
#
# - Strips them as dh_strip does: no symbols the program does not need, and no compiler's notes
#   (the .comment and .note sections).
# - Adds the packages of the libraries they link to the package's Depends, as dpkg-shlibdeps
#   computes them. (CPack's own CPACK_DEBIAN_PACKAGE_SHLIBDEPS would also do that, but it takes
#   any shared object under /usr/lib/* for a system library and adds ldconfig calls to the
#   package's scripts; the music module is the game's own, loaded by its path.)
set(stage "${CPACK_TEMPORARY_DIRECTORY}")
# The script runs in cpack's scope, without the project's policies: links in the staging folder
# are listed, not followed (links to folders would list their files twice).
cmake_policy(SET CMP0009 NEW)
file(GLOB_RECURSE files LIST_DIRECTORIES false "${stage}/*")
set(binaries)
foreach(file IN LISTS files)
  if(IS_SYMLINK "${file}")
    continue()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND binaries "${file}")
  endif()
endforeach()
if(NOT binaries)
  message(FATAL_ERROR "no binaries in ${stage}")
endif()

find_program(STRIP_EXECUTABLE strip REQUIRED)
foreach(binary IN LISTS binaries)
  set(options --remove-section=.comment --remove-section=.note)
  if(binary MATCHES "\\.so$")
    list(APPEND options --strip-unneeded)
  endif()
  execute_process(COMMAND "${STRIP_EXECUTABLE}" ${options} "${binary}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()

# dpkg-shlibdeps reads debian/control in its working folder: an empty one will do.
find_program(SHLIBDEPS_EXECUTABLE dpkg-shlibdeps REQUIRED)
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(REMOVE_RECURSE "${work}")
file(WRITE "${work}/debian/control" "")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -E env LC_ALL=C "${SHLIBDEPS_EXECUTABLE}" -O ${binaries}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE substitutions
  ERROR_VARIABLE warnings
  COMMAND_ERROR_IS_FATAL ANY)
# It would like the binaries in a package's folder, which only changes where it looks first.
string(REGEX REPLACE "[^\n]*should already be installed in their package's directory\n" ""
       warnings "${warnings}")
if(warnings)
  message(WARNING "${warnings}")
endif()
if(NOT substitutions MATCHES "shlibs:Depends=([^\n]+)")
  message(FATAL_ERROR "dpkg-shlibdeps found no libraries: ${substitutions}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CPACK_DEBIAN_PACKAGE_DEPENDS}, ${CMAKE_MATCH_1}")
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
