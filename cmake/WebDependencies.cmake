# The browser build compiles against emscripten's own sysroot, which does not search the system's
# headers. The header-only dependencies come from the same Debian packages as on the desktop: each
# gets a folder of its own in the build tree holding one link to its headers (the whole of
# /usr/include would bring the host's C library along), offered under the targets the desktop
# build finds with find_package.
set(KILNVALE_WEB_HEADERS ${CMAKE_BINARY_DIR}/system-headers)
function(kilnvale_header_package target folder)
  set(stage ${KILNVALE_WEB_HEADERS}/${folder})
  if(NOT EXISTS /usr/include/${folder})
    message(FATAL_ERROR "/usr/include/${folder} is missing: install the Debian package that provides it")
  endif()
  file(MAKE_DIRECTORY ${stage})
  if(NOT EXISTS ${stage}/${folder})
    file(CREATE_LINK /usr/include/${folder} ${stage}/${folder} SYMBOLIC)
  endif()
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  target_include_directories(${target} SYSTEM INTERFACE ${stage})
endfunction()

kilnvale_header_package(glm::glm glm)
kilnvale_header_package(nlohmann_json::nlohmann_json nlohmann)
kilnvale_header_package(fmt::fmt fmt)
# fmt's compiled part would be a library for the host; its header-only form needs none.
target_compile_definitions(fmt::fmt INTERFACE FMT_HEADER_ONLY)
kilnvale_header_package(kilnvale_stb stb)
set(STB_INCLUDE_DIR ${KILNVALE_WEB_HEADERS}/stb)
# tinygltf is one header at the top of /usr/include.
if(NOT EXISTS /usr/include/tiny_gltf.h)
  message(FATAL_ERROR "/usr/include/tiny_gltf.h is missing: install libtinygltf-dev")
endif()
set(TINYGLTF_INCLUDE_DIR ${KILNVALE_WEB_HEADERS}/tinygltf)
file(MAKE_DIRECTORY ${TINYGLTF_INCLUDE_DIR})
if(NOT EXISTS ${TINYGLTF_INCLUDE_DIR}/tiny_gltf.h)
  file(CREATE_LINK /usr/include/tiny_gltf.h ${TINYGLTF_INCLUDE_DIR}/tiny_gltf.h SYMBOLIC)
endif()

# Exceptions stay on: the content readers catch what a damaged file throws.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# emcc's JavaScript passes need Debian's node-acorn; a node from elsewhere does not look in
# Debian's module folder by itself.
set(CMAKE_CXX_LINKER_LAUNCHER ${CMAKE_COMMAND} -E env NODE_PATH=/usr/share/nodejs)
