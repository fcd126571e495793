# SPDX-License-Identifier: MIT
# The layers, held by the compiler: each layer's files are compiled with an
# include folder of its own, build/layers/LAYER, which holds links to the
# source folders the layer may include and to nothing else.  A file names a
# header by its folder ("arith/lists.h", "engine/mean.h"); a header of a
# layer above (or beside) its own is not found.  The source root is no
# include folder of any target.  tests/layers checks a few cases.
#
#   tsurphu_layer(NAME FOLDER... [PUBLIC_HEADERS])
#       The include folder of layer NAME: links to the FOLDERs; a FOLDER
#       given as FOLDER/HEADER.h links that header alone, so that a layer
#       can see a few headers of a folder and not the rest; with
#       PUBLIC_HEADERS its targets also see include/ (<tsurphu/calendar.h>).
#   tsurphu_in_layer(TARGET NAME)
#       Compiles TARGET's files in layer NAME.
#   tsurphu_library(TARGET LAYER NAME [LINKS LIB...] SOURCES FILE...)
#       A static library of the library's layers (all go into libtsurphu):
#       position-independent, every name hidden but those the public
#       headers mark (TSURPHU_API, include/tsurphu/export.h), linking LIBs
#       publicly.  Without SOURCES, an interface library (a layer of
#       headers only).

function(tsurphu_layer name)
  set(folders ${ARGN})
  set(public OFF)
  if("PUBLIC_HEADERS" IN_LIST folders)
    list(REMOVE_ITEM folders PUBLIC_HEADERS)
    set(public ON)
  endif()
  set(dir ${PROJECT_BINARY_DIR}/layers/${name})
  # Links of an earlier configuration go first (file(REMOVE) removes a
  # link, never what it names), then the folders made for links to single
  # headers, empty by then.
  file(GLOB stale LIST_DIRECTORIES true ${dir}/*)
  foreach(path IN LISTS stale)
    if(IS_SYMLINK ${path})
      file(REMOVE ${path})
    elseif(IS_DIRECTORY ${path})
      file(GLOB links LIST_DIRECTORIES true ${path}/*)
      foreach(link IN LISTS links)
        if(IS_SYMLINK ${link})
          file(REMOVE ${link})
        endif()
      endforeach()
      file(REMOVE_RECURSE ${path})
    endif()
  endforeach()
  file(MAKE_DIRECTORY ${dir})
  foreach(folder IN LISTS folders)
    if(folder MATCHES "^[^/]+/[^/]+[.]h$")
      if(NOT EXISTS ${PROJECT_SOURCE_DIR}/${folder} OR IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
        message(FATAL_ERROR "tsurphu_layer(${name}): no header ${folder}")
      endif()
      cmake_path(GET folder PARENT_PATH parent)
      file(MAKE_DIRECTORY ${dir}/${parent})
    elseif(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "tsurphu_layer(${name}): no folder ${folder}")
    endif()
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${dir}/${folder} SYMBOLIC)
  endforeach()
  set_property(GLOBAL PROPERTY TSURPHU_LAYER_${name}_PUBLIC ${public})
  set_property(GLOBAL PROPERTY TSURPHU_LAYER_${name}_FOLDERS ${folders})
  set_property(GLOBAL APPEND PROPERTY TSURPHU_LAYERS ${name})
endfunction()

function(tsurphu_in_layer target name)
  get_property(known GLOBAL PROPERTY TSURPHU_LAYERS)
  if(NOT name IN_LIST known)
    message(FATAL_ERROR "tsurphu_in_layer(${target}): no layer ${name}")
  endif()
  get_property(public GLOBAL PROPERTY TSURPHU_LAYER_${name}_PUBLIC)
  target_include_directories(${target} PRIVATE ${PROJECT_BINARY_DIR}/layers/${name})
  if(public)
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/include)
  endif()
endfunction()

function(tsurphu_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "LAYER" "LINKS;SOURCES")
  if(arg_SOURCES)
    add_library(${target} STATIC ${arg_SOURCES})
    target_link_libraries(${target} PUBLIC ${arg_LINKS})
    set_target_properties(${target} PROPERTIES
      POSITION_INDEPENDENT_CODE ON
      CXX_VISIBILITY_PRESET hidden
      VISIBILITY_INLINES_HIDDEN ON)
    tsurphu_in_layer(${target} ${arg_LAYER})
  else()
    add_library(${target} INTERFACE)
    target_link_libraries(${target} INTERFACE ${arg_LINKS})
  endif()
endfunction()

# Fails the configuration when a target has the source root among its
# include folders (which would let its files include any header): called
# once every target exists.
function(tsurphu_check_layers dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(t IN LISTS targets)
    foreach(prop INCLUDE_DIRECTORIES INTERFACE_INCLUDE_DIRECTORIES)
      get_target_property(dirs ${t} ${prop})
      if(dirs)
        foreach(d IN LISTS dirs)
          string(REGEX REPLACE "/+$" "" d "${d}")
          if(d STREQUAL PROJECT_SOURCE_DIR)
            message(FATAL_ERROR "${t}: the source root is an include folder (${prop}); "
                                "give it its layer with tsurphu_in_layer() (cmake/layers.cmake)")
          endif()
        endforeach()
      endif()
    endforeach()
  endforeach()
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    tsurphu_check_layers(${sub})
  endforeach()
endfunction()
