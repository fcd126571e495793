# SPDX-License-Identifier: MIT
# Installing into any prefix (`cmake --install BUILD --prefix DIR`): the
# program with its manual page and bash completion, the library (static
# libtsurphu.a and shared libtsurphu.so.N) with its headers, CMake package
# and pkg-config file, and the documents.  Included at the end of the top
# CMakeLists.txt, once every target exists.
#
# The install components are the Debian packages they go into (see
# cmake/package.cmake): tsurphu, libtsurphuN and libtsurphu-dev, where N
# is the SOVERSION.

# On Debian, libraries go into the multiarch folder (lib/x86_64-linux-gnu)
# under every prefix, as GNUInstallDirs does for /usr: the dynamic loader,
# pkg-config and find_package look there under /usr/local too.
if(NOT DEFINED CMAKE_INSTALL_LIBDIR AND CMAKE_LIBRARY_ARCHITECTURE AND EXISTS /etc/debian_version)
  set(CMAKE_INSTALL_LIBDIR "lib/${CMAKE_LIBRARY_ARCHITECTURE}" CACHE PATH
      "Object code libraries (lib/${CMAKE_LIBRARY_ARCHITECTURE})")
endif()
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

# --- the library ---------------------------------------------------------------

# The library's objects, its C interface's, and those of the calculation
# core, in both forms.  The core is internal: it is linked in whole and
# none of its names is part of the interface.  The calendar files' writer
# (output/) is not in the library, which writes no file.  All are
# compiled position-independent, with every name hidden but those the
# public headers mark TSURPHU_API (tsurphu_library() in cmake/layers.cmake).
set(TSURPHU_LIBRARY_TARGETS tsurphu_capi tsurphu_lib tsurphu_engine tsurphu_names tsurphu_arith)
set(TSURPHU_LIBRARY_OBJECTS)
foreach(t IN LISTS TSURPHU_LIBRARY_TARGETS)
  get_target_property(_type ${t} TYPE)
  if(_type STREQUAL "STATIC_LIBRARY")  # not a layer of headers only
    list(APPEND TSURPHU_LIBRARY_OBJECTS $<TARGET_OBJECTS:${t}>)
  endif()
endforeach()
set(TSURPHU_RUNTIME_MAP ${PROJECT_SOURCE_DIR}/packaging/cxx-runtime-statics.map)
# The ABI check (tests/release/abi.sh, docs/abi.md) reads the types of the
# interface from the debug information of the objects that define the
# exported functions, so these carry it in every build type (-g changes
# none of the code GCC makes).  The packaged libtsurphu.so is stripped.
set(TSURPHU_ABI_TARGETS tsurphu_lib tsurphu_capi)
foreach(t IN LISTS TSURPHU_ABI_TARGETS)
  target_compile_options(${t} PRIVATE -g)
endforeach()

# The SOVERSION is the major version (docs/abi.md): a release that breaks
# the ABI is a new major version, and a new library package libtsurphuN.
set(TSURPHU_SOVERSION ${PROJECT_VERSION_MAJOR})
set(TSURPHU_LIBRARY_PACKAGE libtsurphu${TSURPHU_SOVERSION})

# libtsurphu.so.N: exports what the public headers mark TSURPHU_API, the
# tsurphu namespace's functions and exceptions and the C interface's
# tsurphu_ functions, and nothing else (the version script keeps the C++
# runtime's inline statics local, see there).
# Its per-thread calculation context has the default TLS model (top
# CMakeLists.txt), so that the library can be opened with dlopen, in any
# number of copies, as well as linked.
add_library(tsurphu_shared SHARED ${TSURPHU_LIBRARY_OBJECTS})
set_target_properties(tsurphu_shared PROPERTIES
  OUTPUT_NAME tsurphu
  EXPORT_NAME tsurphu
  VERSION ${PROJECT_VERSION}
  SOVERSION ${TSURPHU_SOVERSION}
  LINKER_LANGUAGE CXX
  LINK_DEPENDS ${TSURPHU_RUNTIME_MAP})
target_link_options(tsurphu_shared PRIVATE
  "LINKER:--version-script=${TSURPHU_RUNTIME_MAP}" "LINKER:--no-undefined"
  "LINKER:-z,relro" "LINKER:-z,now")

# libtsurphu.a: the same objects in one archive.  Beside a program's own
# names it keeps to its namespaces: the interface in tsurphu, the
# library's insides in tsurphu::detail, the calculation core in
# tsurphu::core, the C interface's functions prefixed tsurphu_.
add_library(tsurphu_static STATIC ${TSURPHU_LIBRARY_OBJECTS})
set_target_properties(tsurphu_static PROPERTIES
  OUTPUT_NAME tsurphu
  EXPORT_NAME tsurphu_static
  LINKER_LANGUAGE CXX)

foreach(t tsurphu_shared tsurphu_static)
  add_dependencies(${t} ${TSURPHU_LIBRARY_TARGETS})
  target_include_directories(${t} INTERFACE
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${t} INTERFACE cxx_std_20)
endforeach()

# --- the installed program -----------------------------------------------------

# The program as installed: the objects and libraries of `tsurphu`, linked
# against the shared C and C++ runtimes as Debian links its programs (a
# fully static program is an error for the package checker, and would keep
# its own copy of the C library past a security update).  The build tree's
# `tsurphu`, which the tests run, stays as the top CMakeLists.txt links it.
get_target_property(_tsurphu_sources tsurphu SOURCES)
get_target_property(_tsurphu_source_dir tsurphu SOURCE_DIR)
set(_tsurphu_abs_sources)
foreach(s IN LISTS _tsurphu_sources)
  if(NOT s MATCHES "^\\$<" AND NOT IS_ABSOLUTE "${s}")
    set(s "${_tsurphu_source_dir}/${s}")
  endif()
  list(APPEND _tsurphu_abs_sources "${s}")
endforeach()
add_executable(tsurphu_program ${_tsurphu_abs_sources})
foreach(prop LINK_LIBRARIES INCLUDE_DIRECTORIES COMPILE_DEFINITIONS COMPILE_OPTIONS)
  get_target_property(_value tsurphu ${prop})
  if(_value)
    set_property(TARGET tsurphu_program PROPERTY ${prop} "${_value}")
  endif()
endforeach()
set_target_properties(tsurphu_program PROPERTIES
  OUTPUT_NAME tsurphu
  RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/packaged)
# The C++ runtime linked in: loading and binding libstdc++ at every start
# took as long again as the rest of a short run (installed `tsurphu date`
# 2.5 times `/bin/true`); the C library, which carries the security
# updates that matter to a program that reads only its arguments, stays
# shared.
target_link_options(tsurphu_program PRIVATE "LINKER:-z,relro" "LINKER:-z,now"
                    -static-libstdc++ -static-libgcc)

# --- the manual page -----------------------------------------------------------

set(TSURPHU_MAN_GZ ${PROJECT_BINARY_DIR}/packaged/tsurphu.1.gz)
add_custom_command(
  OUTPUT ${TSURPHU_MAN_GZ}
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/man/tsurphu.1 > ${TSURPHU_MAN_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/man/tsurphu.1
  COMMENT "Compressing the manual page"
  VERBATIM)
add_custom_target(tsurphu_man ALL DEPENDS ${TSURPHU_MAN_GZ})

# The C interface's page, tsurphu(3), and a link to it under the name of
# each function it describes (as man finds a function: `man tsurphu_day_of`).
set(TSURPHU_MAN3_GZ ${PROJECT_BINARY_DIR}/packaged/man3/tsurphu.3.gz)
add_custom_command(
  OUTPUT ${TSURPHU_MAN3_GZ}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packaged/man3
  COMMAND gzip -9 -n -c ${PROJECT_SOURCE_DIR}/man/tsurphu.3 > ${TSURPHU_MAN3_GZ}
  DEPENDS ${PROJECT_SOURCE_DIR}/man/tsurphu.3
  COMMENT "Compressing the C interface's manual page"
  VERBATIM)
add_custom_target(tsurphu_man3 ALL DEPENDS ${TSURPHU_MAN3_GZ})
set(TSURPHU_C_FUNCTIONS tsurphu_day_of tsurphu_civil_days_of tsurphu_months_of tsurphu_new_year
    tsurphu_for_each_day tsurphu_range_of tsurphu_day_names tsurphu_day_observances
    tsurphu_year_name tsurphu_version
    tsurphu_last_error tsurphu_strerror)
set(TSURPHU_MAN3_LINKS "")
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaged/man3)
foreach(f ${TSURPHU_C_FUNCTIONS})
  file(CREATE_LINK tsurphu.3.gz ${PROJECT_BINARY_DIR}/packaged/man3/${f}.3.gz SYMBOLIC)
  list(APPEND TSURPHU_MAN3_LINKS ${PROJECT_BINARY_DIR}/packaged/man3/${f}.3.gz)
endforeach()

# --- what goes where -----------------------------------------------------------

install(TARGETS tsurphu_program
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT tsurphu)
install(FILES ${TSURPHU_MAN_GZ}
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tsurphu)
install(FILES ${TSURPHU_MAN3_GZ} ${TSURPHU_MAN3_LINKS}
  DESTINATION ${CMAKE_INSTALL_MANDIR}/man3 COMPONENT libtsurphu-dev)
install(FILES ${PROJECT_SOURCE_DIR}/completion/tsurphu.bash
  DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
  RENAME tsurphu COMPONENT tsurphu)
install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/NEWS.md ${PROJECT_SOURCE_DIR}/docs/robustness.md
  ${PROJECT_SOURCE_DIR}/packaging/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR} COMPONENT tsurphu)

# The server program that `tsurphu serve` becomes (serve/), and its
# systemd unit, installed but not enabled.  The unit names the program's
# folder of the prefix installed into, so it is written at install time.
if(TARGET tsurphu-serve)
  target_link_options(tsurphu-serve PRIVATE "LINKER:-z,relro" "LINKER:-z,now")
  install(TARGETS tsurphu-serve
    RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tsurphu COMPONENT tsurphu)
  install(CODE "
    set(TSURPHU_SERVICE_BINDIR \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    string(MD5 _unit_key \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}\")
    set(_unit \"${PROJECT_BINARY_DIR}/packaged/unit/\${_unit_key}/tsurphu-serve.service\")
    configure_file(\"${PROJECT_SOURCE_DIR}/packaging/tsurphu-serve.service.in\" \"\${_unit}\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/lib/systemd/system\" TYPE FILE
         PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ FILES \"\${_unit}\")
  " COMPONENT tsurphu)
endif()

# The PDF writer that `tsurphu print` becomes (print/).
if(TARGET tsurphu-print)
  target_link_options(tsurphu-print PRIVATE "LINKER:-z,relro" "LINKER:-z,now")
  install(TARGETS tsurphu-print
    RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/tsurphu COMPONENT tsurphu)
endif()

install(TARGETS tsurphu_shared EXPORT tsurphu-targets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    COMPONENT ${TSURPHU_LIBRARY_PACKAGE} NAMELINK_COMPONENT libtsurphu-dev)
install(TARGETS tsurphu_static EXPORT tsurphu-targets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT libtsurphu-dev)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/tsurphu
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT libtsurphu-dev
  FILES_MATCHING PATTERN "*.h")

# find_package(tsurphu): tsurphu::tsurphu (shared) and
# tsurphu::tsurphu_static.
set(TSURPHU_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/tsurphu)
install(EXPORT tsurphu-targets NAMESPACE tsurphu::
  DESTINATION ${TSURPHU_CMAKE_DIR} COMPONENT libtsurphu-dev)
configure_package_config_file(${PROJECT_SOURCE_DIR}/packaging/tsurphu-config.cmake.in
  ${PROJECT_BINARY_DIR}/packaged/tsurphu-config.cmake
  INSTALL_DESTINATION ${TSURPHU_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/packaged/tsurphu-config-version.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/packaged/tsurphu-config.cmake
  ${PROJECT_BINARY_DIR}/packaged/tsurphu-config-version.cmake
  DESTINATION ${TSURPHU_CMAKE_DIR} COMPONENT libtsurphu-dev)

# tsurphu.pc (C++) and tsurphu-c.pc (C), written at install time for the prefix installed into (that
# of `cmake --install --prefix`, or /usr in a package).
install(CODE "
  set(TSURPHU_PC_TEMPLATES \"${PROJECT_SOURCE_DIR}/packaging/tsurphu.pc.in;${PROJECT_SOURCE_DIR}/packaging/tsurphu-c.pc.in\")
  set(TSURPHU_PC_WORK \"${PROJECT_BINARY_DIR}/packaged/pc\")
  set(TSURPHU_PC_LIBDIR \"${CMAKE_INSTALL_LIBDIR}\")
  set(TSURPHU_PC_INCLUDEDIR \"${CMAKE_INSTALL_INCLUDEDIR}\")
  set(TSURPHU_PC_VERSION \"${PROJECT_VERSION}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/install-pc.cmake\")
" COMPONENT libtsurphu-dev)

# --- what the install takes from the build ---------------------------------------

# The files above that the build makes, for the check that runs first
# (cmake/install-check.cmake): `cmake --install` after a build of the
# program alone (the README's first command) stops before it copies
# anything, and names the target that builds them all.
set(_built $<TARGET_FILE:tsurphu_program> $<TARGET_FILE:tsurphu_shared> $<TARGET_FILE:tsurphu_static>
           ${TSURPHU_MAN_GZ})
if(TARGET tsurphu-serve)
  list(APPEND _built $<TARGET_FILE:tsurphu-serve>)
endif()
if(TSURPHU_PYTHON_BUILT)
  list(APPEND _built ${TSURPHU_PYTHON_MODULE})
endif()
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/packaged/install-built.cmake CONTENT
  "set(TSURPHU_INSTALL_BUILD \"${PROJECT_BINARY_DIR}\")\nset(TSURPHU_INSTALL_BUILT \"${_built}\")\n")
