# SPDX-License-Identifier: MIT
# Compiles a file that holds `#include "HEADER"` alone (cmake -P) and reads
# where the compiler found each header (its -H list): the layer sees
# HEADER when it is found in one of the layer's include folders (the -I
# folders of FLAGS).  A header found anywhere else, in /usr/include where
# the packages are installed, or in SYSTEM (a folder given with -isystem
# to stand for it), is one the layer does not see.
#
# With EXPECT found, HEADER must be found in the layer's folders, and so
# must every header of the tree it includes in turn; with EXPECT missing,
# it must not be found there (not at all, or only outside them).
# Variables: CXX, FLAGS (the layer's include folders, -IDIR each), SYSTEM
# (optional), HEADER, EXPECT, SOURCE (the source root, where the header
# must exist, so that a header moved away cannot pass as one not seen),
# WORK (a folder of its own).
if(NOT EXISTS "${SOURCE}/${HEADER}" AND NOT EXISTS "${SOURCE}/include/${HEADER}")
  message(FATAL_ERROR "${HEADER} is no header of the tree: the case needs another")
endif()
set(layer_dirs)
foreach(flag IN LISTS FLAGS)
  if(NOT flag MATCHES "^-I(.+)$")
    message(FATAL_ERROR "include_probe.cmake: FLAGS holds -IDIR only, not '${flag}'")
  endif()
  cmake_path(SET dir NORMALIZE "${CMAKE_MATCH_1}/")
  list(APPEND layer_dirs "${dir}")
endforeach()
set(system_flags)
if(SYSTEM)
  set(system_flags -isystem "${SYSTEM}")
endif()

file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/probe.cpp" "#include \"${HEADER}\"\n")
execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only -H ${FLAGS} ${system_flags} "${WORK}/probe.cpp"
  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)

# In the tree: under one of the layer's folders (the path as the compiler
# built it, ".." taken away; the folders hold links to the source folders).
function(in_layer path result)
  cmake_path(SET path NORMALIZE "${path}")
  foreach(dir IN LISTS layer_dirs)
    string(FIND "${path}" "${dir}" at)
    if(at EQUAL 0)
      set(${result} ON PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(${result} OFF PARENT_SCOPE)
endfunction()

# The headers found, one a line, their depth in dots: ". DIR/HEADER" for
# the probe's own #include.
set(direct "")
set(strays)
string(REPLACE "\n" ";" lines "${err}")
foreach(line IN LISTS lines)
  if(NOT line MATCHES "^(\\.+) (.+)$")
    continue()
  endif()
  set(path "${CMAKE_MATCH_2}")
  if(CMAKE_MATCH_1 STREQUAL ".")
    set(direct "${path}")
  endif()
  # A header of the tree ("engine/mean.h", "tsurphu/calendar.h") found
  # outside the layer's folders: a copy that is not the layer's to see.
  in_layer("${path}" inside)
  if(NOT inside AND path MATCHES "([^/]+/[^/]+)$")
    set(name "${CMAKE_MATCH_1}")
    if(EXISTS "${SOURCE}/${name}" OR EXISTS "${SOURCE}/include/${name}")
      list(APPEND strays "${path}")
    endif()
  endif()
endforeach()
set(seen OFF)
if(NOT direct STREQUAL "")
  in_layer("${direct}" seen)
endif()

if(EXPECT STREQUAL "found")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "#include \"${HEADER}\" with ${FLAGS} does not compile:\n${err}")
  elseif(NOT seen)
    message(FATAL_ERROR "#include \"${HEADER}\" with ${FLAGS} is found only outside the layer's folders, "
                        "as ${direct}")
  elseif(strays)
    list(JOIN strays "\n  " strays)
    message(FATAL_ERROR "#include \"${HEADER}\" with ${FLAGS} takes headers of the tree from outside "
                        "the layer's folders:\n  ${strays}")
  endif()
  message(STATUS "#include \"${HEADER}\": found, as expected, as ${direct}")
elseif(EXPECT STREQUAL "missing")
  if(seen)
    message(FATAL_ERROR "#include \"${HEADER}\" with ${FLAGS} is found: the layer sees it, as ${direct}")
  elseif(NOT direct STREQUAL "")
    message(STATUS "#include \"${HEADER}\": missing, as expected (found only outside the layer's "
                   "folders, as ${direct})")
  else()
    string(FIND "${err}" "${HEADER}: No such file or directory" not_found)
    if(not_found EQUAL -1)
      message(FATAL_ERROR "#include \"${HEADER}\" fails, but not for want of the header:\n${err}")
    endif()
    message(STATUS "#include \"${HEADER}\": missing, as expected")
  endif()
else()
  message(FATAL_ERROR "include_probe.cmake: EXPECT is found or missing, not '${EXPECT}'")
endif()
