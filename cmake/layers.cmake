# One library per layer, each seeing the headers of its own folders and of the layers below it
# and nothing else: every layer gets an include root of its own, a folder of links to just those
# source folders. An include of a layer above names a header that is not there, so it fails to
# compile, not just to link.
#
#   pebbrix_include_root(NAME FOLDER...)  makes ${CMAKE_BINARY_DIR}/layers/NAME with a link per
#                                         folder below src/ ("designer/model" makes designer/
#                                         holding a link model)
#   pebbrix_layer(TARGET NAME FOLDER...)  gives TARGET that root as its (private) include folder

function(pebbrix_include_root name)
  set(root ${CMAKE_BINARY_DIR}/layers/${name})
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS ARGN)
    # A folder inside one that is linked whole comes with it.
    string(REGEX REPLACE "/.*" "" top ${folder})
    if(NOT top STREQUAL folder AND top IN_LIST ARGN)
      continue()
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
endfunction()

function(pebbrix_layer target name)
  pebbrix_include_root(${name} ${ARGN})
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/layers/${name})
endfunction()
