# SPDX-License-Identifier: MIT
# Writes DEST as a system include folder that holds a copy of every header
# of the tree (cmake -P): the public headers as the packages install them
# (DEST/tsurphu/calendar.h, as /usr/include/tsurphu/calendar.h), and those
# of each of FOLDERS beside them (DEST/engine/phugpa.h).  The layer probes
# run again with it on the compiler's system path, where every header a
# layer must not see is there to be found.  Variables: SOURCE (the source
# root), FOLDERS, DEST.
file(REMOVE_RECURSE "${DEST}")
file(GLOB public "${SOURCE}/include/tsurphu/*.h")
file(COPY ${public} DESTINATION "${DEST}/tsurphu")
foreach(folder IN LISTS FOLDERS)
  file(GLOB headers "${SOURCE}/${folder}/*.h")
  if(headers)
    file(COPY ${headers} DESTINATION "${DEST}/${folder}")
  endif()
endforeach()
