# SPDX-License-Identifier: MIT
# The Debian packages, made by `cpack -G DEB` in the release build folder,
# split as Debian splits a library:
#
#   tsurphu         the program, its manual page, completion and documents
#   libtsurphuN     the shared library libtsurphu.so.N (N the SOVERSION)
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
# packaging/changelog is written by hand beside NEWS.md, one entry per
# release (scripts/check-versions holds them together).
set(TSURPHU_CHANGELOG_GZ ${PROJECT_BINARY_DIR}/packaged/changelog.Debian.gz)
add_custom_command(
  OUTPUT ${TSURPHU_CHANGELOG_GZ}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/packaging/changelog > ${TSURPHU_CHANGELOG_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the Debian changelog"
  VERBATIM)
add_custom_target(tsurphu_changelog ALL DEPENDS ${TSURPHU_CHANGELOG_GZ})

set(TSURPHU_PACKAGES tsurphu ${TSURPHU_LIBRARY_PACKAGE} libtsurphu-dev)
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
# part of the library's interface) and the C++ runtime (see install.cmake),
# so it depends on the C library only, not on the library package; its PDF
# writer (libexec/tsurphu/tsurphu-print) on cairo and pango besides, and it
# recommends the Tibetan font that the printed year's pages look for.
set(CPACK_DEBIAN_TSURPHU_PACKAGE_NAME tsurphu)
set(CPACK_DEBIAN_TSURPHU_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TSURPHU_PACKAGE_RECOMMENDS "fonts-tibetan-machine")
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
# ("libtsurphu N libtsurphuN (>= VERSION)", the library's soname), and the
# ldconfig trigger.  The shlibs file is written here, not by CPack, whose
# switch for it holds for every package at once: it would also read the
# Python module (python3-tsurphu) as a shared library and warn that it has
# no soname, which an extension module, opened by its path, has not by
# design.
string(TOUPPER ${TSURPHU_LIBRARY_PACKAGE} _library)
set(CPACK_DEBIAN_${_library}_PACKAGE_NAME ${TSURPHU_LIBRARY_PACKAGE})
set(CPACK_DEBIAN_${_library}_PACKAGE_SECTION libs)
set(TSURPHU_SHLIBS ${PROJECT_BINARY_DIR}/packaged/${TSURPHU_LIBRARY_PACKAGE}/shlibs)
file(CONFIGURE OUTPUT ${TSURPHU_SHLIBS}
  CONTENT "libtsurphu ${TSURPHU_SOVERSION} ${TSURPHU_LIBRARY_PACKAGE} (>= ${TSURPHU_DEB_VERSION})\n")
set(CPACK_DEBIAN_${_library}_PACKAGE_CONTROL_EXTRA
    ${TSURPHU_SHLIBS} ${PROJECT_SOURCE_DIR}/packaging/libtsurphu/triggers)
set(CPACK_DEBIAN_${_library}_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_${_library}_DESCRIPTION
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
set(CPACK_DEBIAN_LIBTSURPHU-DEV_PACKAGE_DEPENDS "${TSURPHU_LIBRARY_PACKAGE} (= ${TSURPHU_DEB_VERSION})")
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
  # frame() gives numpy arrays; the rest of the module needs no numpy.
  set(CPACK_DEBIAN_PYTHON3-TSURPHU_PACKAGE_RECOMMENDS python3-numpy)
  set(CPACK_DEBIAN_PYTHON3-TSURPHU_DESCRIPTION
"Tibetan lunisolar calendar for Python, Tsurphu and Phugpa traditions
The Python module tsurphu gives the Tibetan date of any civil day and the
civil days of any Tibetan date, in the Tsurphu tradition (epoch 1852) and
in the Phugpa tradition, for Tibetan years 1853 to 9999: days as objects
with the same keys as the JSON of the tsurphu program, months, New Years
and walks over spans, with datetime.date for western dates.

This package contains the module for Python 3 with its type stub.")
endif()

# The packages' file times: the date of the changelog's newest entry
# (cmake/cpack-project.cmake.in), read at configure time.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog)
set(TSURPHU_CHANGELOG_EPOCH "")
file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/changelog _trailer REGEX "^ -- .*  " LIMIT_COUNT 1)
if(_trailer MATCHES "^ -- .*  (.+)$")
  execute_process(COMMAND date -u -d "${CMAKE_MATCH_1}" +%s
    OUTPUT_VARIABLE TSURPHU_CHANGELOG_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(NOT TSURPHU_CHANGELOG_EPOCH MATCHES "^[0-9]+$")
  message(WARNING "No date read from packaging/changelog: the packages carry the time they are made")
  set(TSURPHU_CHANGELOG_EPOCH "")
endif()
# The install builds nothing (`cmake --install` never does): cpack
# builds what it packages itself, on every job (cpack-project.cmake),
# where it would otherwise build the target all, the tests with it, on
# one.  What the install takes is checked first (cmake/install-check.cmake).
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
configure_file(${PROJECT_SOURCE_DIR}/cmake/cpack-project.cmake.in
  ${PROJECT_BINARY_DIR}/packaged/cpack-project.cmake @ONLY)
set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/packaged/cpack-project.cmake)

include(CPack)

# tsurphu_product: every target of the build but the tests' (those of the
# folders named tests/), which is all that the install and the packages
# are made of.  The tarball's test (tests/release/tarball.sh) builds it
# and runs cpack without building the rest.
function(tsurphu_collect_product_targets dir)
  if(dir MATCHES "/(tests|bench|fuzz)(/|$)")
    return()
  endif()
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    get_target_property(type ${t} TYPE)
    get_target_property(excluded ${t} EXCLUDE_FROM_ALL)
    if(NOT type STREQUAL "INTERFACE_LIBRARY" AND NOT excluded)
      set_property(GLOBAL APPEND PROPERTY TSURPHU_PRODUCT_TARGETS ${t})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tsurphu_collect_product_targets(${sub})
  endforeach()
endfunction()
tsurphu_collect_product_targets(${PROJECT_SOURCE_DIR})
get_property(_product_targets GLOBAL PROPERTY TSURPHU_PRODUCT_TARGETS)
add_custom_target(tsurphu_product)
add_dependencies(tsurphu_product ${_product_targets})

# The tests of the install and of the packages, and those of the release.
if(TSURPHU_TESTS)
  add_subdirectory(tests/install)
  add_subdirectory(tests/release)
endif()
