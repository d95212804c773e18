# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Refuses any include of the game's own headers that goes against the layer order written in
# CONTRIBUTING.md (the line "words → paths → settings, forms, sound → core → ..."): a folder of src/ may
# include its own headers and those of the layers before it, never a layer beside it or after it.
# The order is read from CONTRIBUTING.md itself, so the rule and its description cannot drift.
#
#   cmake -DSOURCE_DIR=<project folder> [-DSTAMP=<file touched when all is well>] -P IncludeOrder.cmake

set(rule_file "${SOURCE_DIR}/CONTRIBUTING.md")
file(STRINGS "${rule_file}" order_lines ENCODING UTF-8 REGEX "^    [a-z]+( → [a-z, ]+)+$")
list(LENGTH order_lines found)
if(NOT found EQUAL 1)
  message(FATAL_ERROR "CONTRIBUTING.md must hold the layer order on one indented line "
                      "(\"words → paths → settings, forms, sound → ...\"); found ${found} such lines.")
endif()
string(STRIP "${order_lines}" order)
string(REPLACE " → " ";" tiers "${order}")

# The rank of each layer: its tier's place in the order.
set(layers "")
set(rank 0)
foreach(tier IN LISTS tiers)
  string(REPLACE ", " ";" tier_layers "${tier}")
  foreach(layer IN LISTS tier_layers)
    set(rank_${layer} ${rank})
    list(APPEND layers ${layer})
  endforeach()
  math(EXPR rank "${rank} + 1")
endforeach()

# The layers a layer may include besides itself, as the message names them.
function(allowed_for layer out)
  set(allowed "")
  foreach(other IN LISTS layers)
    if(rank_${other} LESS rank_${layer})
      list(APPEND allowed ${other})
    endif()
  endforeach()
  if(allowed)
    list(JOIN allowed ", " allowed)
  else()
    set(allowed "nothing else")
  endif()
  set(${out} "${allowed}" PARENT_SCOPE)
endfunction()

# The layer an include lands in: its path from src/ ("core/Moves.h") or from the including
# file's own folder ("../shell/App.h"); empty for a header that is not ours.
function(layer_of_include including_dir path out)
  set(layer "")
  foreach(candidate "${SOURCE_DIR}/src/${path}" "${including_dir}/${path}")
    cmake_path(NORMAL_PATH candidate)
    cmake_path(IS_PREFIX src_dir "${candidate}" NORMALIZE inside)
    if(inside AND EXISTS "${candidate}")
      file(RELATIVE_PATH relative "${src_dir}" "${candidate}")
      string(REGEX REPLACE "/.*" "" layer "${relative}")
      break()
    endif()
  endforeach()
  set(${out} "${layer}" PARENT_SCOPE)
endfunction()

set(src_dir "${SOURCE_DIR}/src")
file(GLOB_RECURSE sources RELATIVE "${src_dir}" "${src_dir}/*.h" "${src_dir}/*.cpp" "${src_dir}/*.c")
list(SORT sources)
set(refused "")
foreach(source IN LISTS sources)
  string(REGEX REPLACE "/.*" "" layer "${source}")
  if(NOT DEFINED rank_${layer})
    list(APPEND refused "src/${source}: the folder src/${layer} is in no layer of the order in CONTRIBUTING.md")
    continue()
  endif()
  allowed_for(${layer} allowed)
  get_filename_component(source_dir "${src_dir}/${source}" DIRECTORY)
  file(STRINGS "${src_dir}/${source}" includes ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" path "${line}")
    layer_of_include("${source_dir}" "${path}" target)
    if(target STREQUAL "" OR target STREQUAL layer)
      continue()
    endif()
    if(NOT DEFINED rank_${target} OR NOT rank_${target} LESS rank_${layer})
      list(APPEND refused
           "src/${source} includes \"${path}\": ${layer} may include only ${allowed} (the layer order in CONTRIBUTING.md: ${order})")
    endif()
  endforeach()
endforeach()

if(refused)
  list(JOIN refused "\n  " text)
  message(FATAL_ERROR "Includes against the layer order:\n  ${text}\n")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
