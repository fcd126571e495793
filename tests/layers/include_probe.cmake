# SPDX-License-Identifier: MIT
# Compiles a file that holds `#include "HEADER"` alone (cmake -P): with
# EXPECT found, it must compile; with EXPECT missing, it must fail because
# the header is not found.  Variables: CXX, FLAGS (the include folders),
# HEADER, EXPECT, SOURCE (the source root, where the header must exist, so
# that a header moved away cannot pass as one not seen), WORK (a folder
# of its own).
if(NOT EXISTS "${SOURCE}/${HEADER}" AND NOT EXISTS "${SOURCE}/include/${HEADER}")
  message(FATAL_ERROR "${HEADER} is no header of the tree: the case needs another")
endif()
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/probe.cpp" "#include \"${HEADER}\"\n")
execute_process(COMMAND "${CXX}" -std=c++20 -fsyntax-only ${FLAGS} "${WORK}/probe.cpp"
  RESULT_VARIABLE status ERROR_VARIABLE err OUTPUT_VARIABLE out)
string(FIND "${err}" "${HEADER}: No such file or directory" not_found)
if(EXPECT STREQUAL "found")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "#include \"${HEADER}\" with ${FLAGS} does not compile:\n${err}")
  endif()
elseif(EXPECT STREQUAL "missing")
  if(status EQUAL 0)
    message(FATAL_ERROR "#include \"${HEADER}\" with ${FLAGS} compiles: the layer sees it")
  elseif(not_found EQUAL -1)
    message(FATAL_ERROR "#include \"${HEADER}\" fails, but not for want of the header:\n${err}")
  endif()
else()
  message(FATAL_ERROR "include_probe.cmake: EXPECT is found or missing, not '${EXPECT}'")
endif()
message(STATUS "#include \"${HEADER}\": ${EXPECT}, as expected")
