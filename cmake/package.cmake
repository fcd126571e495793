# The Debian packages, made by `cpack -G DEB` in the release build folder,
# split as Debian splits a library:
#
#   tsurphu         the program, its manual page, completion and documents
#   libtsurphu0     the shared library libtsurphu.so.0
#   libtsurphu-dev  the headers, the static library, the link libtsurphu.so,
#                   the CMake package and the pkg-config files
#   python3-tsurphu the Python module and its type stub (where it is built)
#
# One install component per package (cmake/install.cmake).  What lintian
# still says of the packages, and why it stays, is in
# packaging/lintian-notes.

set(TSURPHU_DEB_RELEASE 1)
set(TSURPHU_DEB_VERSION "${PROJECT_VERSION}-${TSURPHU_DEB_RELEASE}")
set(TSURPHU_DEB_MAINTAINER "The tsurphu developers <tsurphu@example.org>")

# --- what every package carries ------------------------------------------------

# The changelog, compressed without a time stamp, and the copyright file go
# into usr/share/doc/PACKAGE of each package.  They are installed only
# when a package is made (EXCLUDE_FROM_ALL: `cpack` asks for each component
# by name), apart from the program's copyright, which every install has.
configure_file(${PROJECT_SOURCE_DIR}/packaging/changelog.in
  ${PROJECT_BINARY_DIR}/packaged/changelog.Debian @ONLY)
set(TSURPHU_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/packaged/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${TSURPHU_CHANGELOG_GZ}
  COMMAND gzip -9 -n -c ${PROJECT_BINARY_DIR}/packaged/changelog.Debian > ${TSURPHU_CHANGELOG_GZ}
  DEPENDS ${PROJECT_BINARY_DIR}/packaged/changelog.Debian
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(tsurphu_changelog ALL DEPENDS ${TSURPHU_CHANGELOG_GZ})

set(TSURPHU_PACKAGES tsurphu libtsurphu0 libtsurphu-dev)
if(TSURPHU_PYTHON_BUILT)
  list(APPEND TSURPHU_PACKAGES python3-tsurphu)
endif()
foreach(package IN LISTS TSURPHU_PACKAGES)
  install(FILES ${TSURPHU_CHANGELOG_GZ}
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
    COMPONENT ${package} EXCLUDE_FROM_ALL)
  if(NOT package STREQUAL "tsurphu")
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright
      DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${package}
      COMPONENT ${package} EXCLUDE_FROM_ALL)
  endif()
endforeach()

# --- CPack ---------------------------------------------------------------------

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tsurphu)
set(CPACK_PACKAGE_VENDOR "The tsurphu developers")
set(CPACK_PACKAGE_CONTACT "${TSURPHU_DEB_MAINTAINER}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${TSURPHU_PACKAGES})
set(CPACK_COMPONENTS_GROUPING IGNORE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${TSURPHU_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TSURPHU_DEB_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies from the shared libraries each package links (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

# The program.  It links the calculation core statically (the core is not
# part of the library's interface), so it depends on the C and C++
# runtimes only, not on libtsurphu0.
set(CPACK_DEBIAN_TSURPHU_PACKAGE_NAME tsurphu)
set(CPACK_DEBIAN_TSURPHU_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TSURPHU_DESCRIPTION
"Tibetan lunisolar calendar calculator, Tsurphu tradition
tsurphu computes the Tibetan calendar as the Tsurphu tradition reckons it,
from its epoch in 1852, with exact integer arithmetic on mixed-radix
positions, and the calendar of the Phugpa tradition beside it.

Commands give the Tibetan date of a civil day, the civil days of a lunar
day, a western month as a grid, the New Year days, and export days and
events as CSV, JSON lines or iCalendar, or a printable year. Without
arguments it is an interactive calculator that shows the month count,
the true weekday, sun and moon, Rahu and the five planets of any lunar
day, and writes yearly calendar files and lists of New Years.")

# The shared library: a shlibs file for the programs that link it
# ("libtsurphu 0 libtsurphu0 (>= VERSION)"), and the ldconfig trigger.
# CPack reads the shlibs switch for all packages at once; libtsurphu0 is
# the only one with a shared library.
set(CPACK_DEBIAN_LIBTSURPHU0_PACKAGE_NAME libtsurphu0)
set(CPACK_DEBIAN_LIBTSURPHU0_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_DEBIAN_LIBTSURPHU0_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/libtsurphu0/triggers)
set(CPACK_DEBIAN_LIBTSURPHU0_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_LIBTSURPHU0_DESCRIPTION
"Tibetan lunisolar calendar library, Tsurphu and Phugpa traditions
libtsurphu gives the Tibetan date of any civil day and the civil days of
any Tibetan date, in the Tsurphu tradition (epoch 1852) and in the Phugpa
tradition, for Tibetan years 1853 to 9999: year names and cycles, months
and doubled months, omitted and doubled lunar days, New Years, festivals
and the astrological notes of each day. It is thread-safe and does no
input or output.

This package contains the shared library.")

# The development files.
set(CPACK_DEBIAN_LIBTSURPHU-DEV_PACKAGE_NAME libtsurphu-dev)
set(CPACK_DEBIAN_LIBTSURPHU-DEV_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_LIBTSURPHU-DEV_PACKAGE_DEPENDS "libtsurphu0 (= ${TSURPHU_DEB_VERSION})")
set(CPACK_DEBIAN_LIBTSURPHU-DEV_DESCRIPTION
"Tibetan lunisolar calendar library, development files
libtsurphu gives the Tibetan date of any civil day and the civil days of
any Tibetan date, in the Tsurphu tradition (epoch 1852) and in the Phugpa
tradition, for Tibetan years 1853 to 9999.

This package contains the C++20 headers, the C99 header of the C
interface, the static library, and the files for CMake
(find_package(tsurphu)) and pkg-config (tsurphu, tsurphu-c).")

# The Python module.  It links the library in (as the program does), so it
# depends on the interpreter and the C and C++ runtimes only; an extension
# module is built for one minor version of Python 3.
if(TSURPHU_PYTHON_BUILT)
  set(_py "${TSURPHU_PYTHON_VERSION_MAJOR}.${TSURPHU_PYTHON_VERSION_MINOR}")
  math(EXPR _py_next "${TSURPHU_PYTHON_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PYTHON3-TSURPHU_PACKAGE_NAME python3-tsurphu)
  set(CPACK_DEBIAN_PYTHON3-TSURPHU_PACKAGE_SECTION python)
  set(CPACK_DEBIAN_PYTHON3-TSURPHU_PACKAGE_DEPENDS
      "python3 (>= ${_py}~), python3 (<< ${TSURPHU_PYTHON_VERSION_MAJOR}.${_py_next})")
  set(CPACK_DEBIAN_PYTHON3-TSURPHU_DESCRIPTION
"Tibetan lunisolar calendar for Python, Tsurphu and Phugpa traditions
The Python module tsurphu gives the Tibetan date of any civil day and the
civil days of any Tibetan date, in the Tsurphu tradition (epoch 1852) and
in the Phugpa tradition, for Tibetan years 1853 to 9999: days as objects
with the same keys as the JSON of the tsurphu program, months, New Years
and walks over spans, with datetime.date for western dates.

This package contains the module for Python 3 with its type stub.")
endif()

include(CPack)

# The tests of the install and of the packages.
if(TSURPHU_TESTS)
  add_subdirectory(tests/install)
endif()
