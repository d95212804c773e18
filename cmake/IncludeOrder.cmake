# SPDX-FileCopyrightText: 2026 The quarn tac toe developers
#
# SPDX-License-Identifier: GPL-3.0-or-later

# Refuses any include of the game's own headers that goes against the layer order written in
# CONTRIBUTING.md (the line "words → paths → settings, forms, sound, net, discovery → core, seat
# → ..."): a folder of src/ may include its own headers and those of the layers before it, never a
# layer beside it or after it.
# A layer may have an order of its own inside, on a line "sound: face → common → ...": its
# folders keep to that order among themselves the same way, and every source of the layer lies
# in one of them. The orders are read from CONTRIBUTING.md itself, so the rules and their
# description cannot drift.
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

# The rank of each name of an order ("words → paths → settings, forms"): its tier's place, as
# <prefix><name>; the names themselves, in order, in <prefix>names.
function(rank_order order prefix)
  string(REPLACE " → " ";" tiers "${order}")
  set(names "")
  set(rank 0)
  foreach(tier IN LISTS tiers)
    string(REPLACE ", " ";" tier_names "${tier}")
    foreach(name IN LISTS tier_names)
      set(${prefix}${name} ${rank} PARENT_SCOPE)
      list(APPEND names ${name})
    endforeach()
    math(EXPR rank "${rank} + 1")
  endforeach()
  set(${prefix}names "${names}" PARENT_SCOPE)
endfunction()

rank_order("${order}" rank_)
set(layers "${rank_names}")

# The orders inside layers: "    sound: face → common → ...".
file(STRINGS "${rule_file}" wing_lines ENCODING UTF-8 REGEX "^    [a-z]+: [a-z]+( → [a-z, ]+)+$")
foreach(line IN LISTS wing_lines)
  string(REGEX REPLACE "^    ([a-z]+): (.*)$" "\\1" wing "${line}")
  string(REGEX REPLACE "^    ([a-z]+): (.*)$" "\\2" wing_order "${line}")
  if(NOT DEFINED rank_${wing})
    message(FATAL_ERROR "CONTRIBUTING.md orders the inside of \"${wing}\", which is no layer")
  endif()
  set(order_of_${wing} "${wing_order}")
  rank_order("${wing_order}" rank_${wing}_)
endforeach()

# The names before `name` in an order (layers, or a layer's parts), as the message names them.
function(allowed_for prefix name out)
  set(allowed "")
  foreach(other IN LISTS ${prefix}names)
    if(${prefix}${other} LESS ${prefix}${name})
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

# Refuses `path`, included from `source`, unless `to` comes before `from` in the order ranked
# under `prefix`; `inside` and `order` say which order that is in the message.
function(refuse_unless_before prefix from to source path inside order)
  if(DEFINED ${prefix}${to} AND ${prefix}${to} LESS ${prefix}${from})
    return()
  endif()
  allowed_for(${prefix} ${from} allowed)
  list(APPEND refused
       "src/${source} includes \"${path}\": ${inside}${from} may include only ${allowed} (${order})")
  set(refused "${refused}" PARENT_SCOPE)
endfunction()

# Where an include lands: its path from src/ ("core/Moves.h") or from the including file's own
# folder ("../shell/App.h"), as "layer/..."; empty for a header that is not ours.
function(place_of_include including_dir path out)
  set(place "")
  foreach(candidate "${SOURCE_DIR}/src/${path}" "${including_dir}/${path}")
    cmake_path(NORMAL_PATH candidate)
    cmake_path(IS_PREFIX src_dir "${candidate}" NORMALIZE inside)
    if(inside AND EXISTS "${candidate}")
      file(RELATIVE_PATH place "${src_dir}" "${candidate}")
      break()
    endif()
  endforeach()
  set(${out} "${place}" PARENT_SCOPE)
endfunction()

# The part of a layer with an order inside that a path from src/ lies in: "sound/face/X.h" is in
# face; empty when the path lies directly in the layer's folder.
function(part_of place out)
  set(part "")
  if(place MATCHES "^[^/]+/([^/]+)/")
    set(part "${CMAKE_MATCH_1}")
  endif()
  set(${out} "${part}" PARENT_SCOPE)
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
  set(part "")
  if(DEFINED order_of_${layer})
    part_of("${source}" part)
    if(part STREQUAL "" OR NOT DEFINED rank_${layer}_${part})
      list(APPEND refused "src/${source}: lies in no part of ${layer}'s order in CONTRIBUTING.md (${order_of_${layer}})")
      continue()
    endif()
  endif()
  get_filename_component(source_dir "${src_dir}/${source}" DIRECTORY)
  file(STRINGS "${src_dir}/${source}" includes ENCODING UTF-8 REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" path "${line}")
    place_of_include("${source_dir}" "${path}" place)
    string(REGEX REPLACE "/.*" "" target "${place}")
    if(target STREQUAL "")
      continue()
    endif()
    if(target STREQUAL layer)
      if(part STREQUAL "")
        continue()
      endif()
      part_of("${place}" target_part)
      if(NOT target_part STREQUAL part)
        refuse_unless_before(rank_${layer}_ ${part} "${target_part}" "${source}" "${path}"
                             "inside ${layer}, " "the order of ${layer} in CONTRIBUTING.md: ${order_of_${layer}}")
      endif()
      continue()
    endif()
    refuse_unless_before(rank_ ${layer} ${target} "${source}" "${path}" ""
                         "the layer order in CONTRIBUTING.md: ${order}")
  endforeach()
endforeach()

if(refused)
  list(JOIN refused "\n  " text)
  message(FATAL_ERROR "Includes against the layer order:\n  ${text}\n")
endif()
if(STAMP)
  file(TOUCH "${STAMP}")
endif()
