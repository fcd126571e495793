# SPDX-License-Identifier: MIT
# Makes libtsurphu.a keep the core's names to itself (cmake -P, after the
# archive is made): its objects are linked into one (ld -r), every strong
# global name in it outside the interface is made local (objcopy), and
# that one object replaces the archive's members.  A program that links
# libtsurphu.a can then have a `cs` or a `set_epoch` of its own, and sees
# of the library what libtsurphu.so shows: the tsurphu namespace without
# tsurphu::detail, and the type information and virtual tables of its
# classes.  Weak names (inline functions, templates) stay global, as the
# linker merges them with the program's.
#
# Variables: ARCHIVE, OBJECT_LIST (a file naming one object per line), LD,
# OBJCOPY, NM, AR; STRIP_DEBUG true drops the debug information (a Release
# build has it only for the ABI check of the shared library).
foreach(v ARCHIVE OBJECT_LIST LD OBJCOPY NM AR)
  if(NOT DEFINED ${v})
    message(FATAL_ERROR "localize-static.cmake: ${v} is not set")
  endif()
endforeach()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${status}\n${out}${err}")
  endif()
  set(run_output "${out}" PARENT_SCOPE)
endfunction()

file(STRINGS "${OBJECT_LIST}" objects)
set(work "${ARCHIVE}.localize")
file(REMOVE_RECURSE "${work}")
file(MAKE_DIRECTORY "${work}")
set(combined "${work}/libtsurphu.o")
run(${LD} -r -o "${combined}" ${objects})

# The interface, by mangled prefix: tsurphu::... (and its const members),
# typeinfo, its name and vtable of tsurphu's classes; and the C interface's
# tsurphu_ functions.
set(interface "^_ZN7tsurphu|^_ZNK7tsurphu|^_ZT[ISV]N7tsurphu|^tsurphu_")
set(hidden "^_ZNK?7tsurphu6detail|^_ZT[ISV]N7tsurphu6detail")
run(${NM} --defined-only --extern-only "${combined}")
string(REPLACE "\n" ";" lines "${run_output}")
set(local_names "")
foreach(line IN LISTS lines)
  if(line MATCHES "^[0-9a-fA-F]* ([A-Za-z]) (.+)$")
    set(type "${CMAKE_MATCH_1}")
    set(name "${CMAKE_MATCH_2}")
    if(type MATCHES "^[WVu]$")
      continue()  # weak or unique: merged with the program's copies
    endif()
    if(name MATCHES "${interface}" AND NOT name MATCHES "${hidden}")
      continue()
    endif()
    string(APPEND local_names "${name}\n")
  endif()
endforeach()
file(WRITE "${work}/local-names" "${local_names}")
set(strip_debug "")
if(STRIP_DEBUG)
  set(strip_debug --strip-debug)
endif()
run(${OBJCOPY} ${strip_debug} "--localize-symbols=${work}/local-names" "${combined}")

file(REMOVE "${ARCHIVE}")
run(${AR} rcs "${ARCHIVE}" "${combined}")
file(REMOVE_RECURSE "${work}")
