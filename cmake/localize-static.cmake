# SPDX-License-Identifier: MIT
# Makes libtsurphu.a keep the core's names to itself (cmake -P, after the
# archive is made): its objects are linked into one (ld -r), every strong
# global name in it of hidden visibility is made local (objcopy), and that
# one object replaces the archive's members.  The objects are compiled
# with every name hidden but the interface's (TSURPHU_API,
# include/tsurphu/export.h), so what stays global is what libtsurphu.so
# exports: the tsurphu namespace without tsurphu::detail, the C interface,
# and the type information and virtual tables of the exceptions.  A program
# that links libtsurphu.a can then have a `cs` or a `set_epoch` of its own
# (hidden names are still global to the static linker; once the core's
# names are in a namespace of their own this step can go).  Weak names
# (inline functions, templates) stay global, as the linker merges them
# with the program's.
#
# Variables: ARCHIVE, OBJECT_LIST (a file naming one object per line), LD,
# OBJCOPY, READELF, AR; STRIP_DEBUG true drops the debug information (a
# Release build has it only for the ABI check of the shared library).
foreach(v ARCHIVE OBJECT_LIST LD OBJCOPY READELF AR)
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

# The symbol table: "Num: Value Size Type Bind Vis Ndx Name"; the strong
# (GLOBAL) hidden names defined here.
run(${READELF} -sW "${combined}")
string(REPLACE "\n" ";" lines "${run_output}")
set(local_names "")
foreach(line IN LISTS lines)
  if(line MATCHES "^ *[0-9]+: [0-9a-fA-F]+ +(0x[0-9a-fA-F]+|[0-9]+) [A-Z_]+ +GLOBAL +HIDDEN +([0-9]+) (.+)$")
    string(APPEND local_names "${CMAKE_MATCH_3}\n")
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
