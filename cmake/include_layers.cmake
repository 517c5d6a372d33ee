# One include root per layer, made in the build tree of links to the src/ folders of that layer
# alone. A target is given the root of its own layer and, through the targets it links, the roots
# of the layers under it, so an include of a layer above is no file at all and fails to compile.
# Every include keeps its form: "platform/core/node.h" is <root>/platform/core -> src/platform/core.
set(QB_LAYER_ROOTS "${CMAKE_BINARY_DIR}/include_layers")

# The root of `layer` holds a link for each of the folders given (paths under src/) and nothing
# else: links left by a folder that was renamed or moved to another layer are removed.
function(qb_layer_root layer)
  set(root "${QB_LAYER_ROOTS}/${layer}")
  file(GLOB_RECURSE present LIST_DIRECTORIES true "${root}/*")
  foreach(path ${present})
    file(RELATIVE_PATH rel "${root}" "${path}")
    if(IS_SYMLINK "${path}" AND NOT rel IN_LIST ARGN)
      file(REMOVE "${path}")
    endif()
  endforeach()
  foreach(rel ${ARGN})
    get_filename_component(parent "${root}/${rel}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/src/${rel}" "${root}/${rel}" SYMBOLIC)
  endforeach()
endfunction()

# The folders of src/ that match `pattern` ("*", "platform/*"), as paths under src/.
function(qb_src_folders out pattern)
  file(GLOB entries LIST_DIRECTORIES true CONFIGURE_DEPENDS RELATIVE "${CMAKE_SOURCE_DIR}/src"
    "${CMAKE_SOURCE_DIR}/src/${pattern}")
  set(folders)
  foreach(entry ${entries})
    if(IS_DIRECTORY "${CMAKE_SOURCE_DIR}/src/${entry}")
      list(APPEND folders "${entry}")
    endif()
  endforeach()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()
