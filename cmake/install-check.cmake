# SPDX-License-Identifier: MIT
# Run by `cmake --install` before anything is copied (the first install
# rule, top CMakeLists.txt): stops when a file the install takes from the
# build folder is not built, so that an install is whole or not made.
# The README's first command builds the build folder's own program only;
# the installed program (linked otherwise), the libraries, the manual page
# and the Python module are built by their own targets, and
# tsurphu_product builds them all (without the tests).  Reads
# TSURPHU_INSTALL_LIST, the list cmake/install.cmake writes at generate
# time: TSURPHU_INSTALL_BUILD (the build folder) and TSURPHU_INSTALL_BUILT
# (the files).
include("${TSURPHU_INSTALL_LIST}")
set(_missing)
foreach(_file IN LISTS TSURPHU_INSTALL_BUILT)
  if(NOT EXISTS "${_file}")
    file(RELATIVE_PATH _file "${TSURPHU_INSTALL_BUILD}" "${_file}")
    list(APPEND _missing "${_file}")
  endif()
endforeach()
if(_missing)
  list(JOIN _missing "\n  " _missing)
  message(FATAL_ERROR "Nothing is installed: these files of the build are not built:\n  ${_missing}\n"
    "Build what the install takes first:\n"
    "  cmake --build ${TSURPHU_INSTALL_BUILD} --parallel 4 --target tsurphu_product")
endif()
