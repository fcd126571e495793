# SPDX-License-Identifier: MIT
# Writes tsurphu.pc and tsurphu-c.pc for the prefix being installed into;
# run at install time by the rule in cmake/install.cmake, which sets
# TSURPHU_PC_TEMPLATES (the .pc.in files),
# TSURPHU_PC_WORK (a work folder), TSURPHU_PC_LIBDIR, TSURPHU_PC_INCLUDEDIR and
# TSURPHU_PC_VERSION.  The folders may be relative to the prefix or
# absolute.
set(TSURPHU_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(_pc_destination "${TSURPHU_PC_LIBDIR}/pkgconfig")
foreach(dir LIBDIR INCLUDEDIR)
  if(NOT IS_ABSOLUTE "${TSURPHU_PC_${dir}}")
    set(TSURPHU_PC_${dir} "\${prefix}/${TSURPHU_PC_${dir}}")
  endif()
endforeach()
if(NOT IS_ABSOLUTE "${_pc_destination}")
  set(_pc_destination "${CMAKE_INSTALL_PREFIX}/${_pc_destination}")
endif()
# One work file per destination, so that installs side by side do not meet.
string(MD5 _pc_key "$ENV{DESTDIR}${_pc_destination}")
foreach(_pc_template IN LISTS TSURPHU_PC_TEMPLATES)
  get_filename_component(_pc_name "${_pc_template}" NAME)
  string(REGEX REPLACE "\\.in$" "" _pc_name "${_pc_name}")
  set(_pc_work "${TSURPHU_PC_WORK}/${_pc_key}/${_pc_name}")
  configure_file("${_pc_template}" "${_pc_work}" @ONLY)
  file(INSTALL DESTINATION "${_pc_destination}" TYPE FILE FILES "${_pc_work}")
endforeach()
