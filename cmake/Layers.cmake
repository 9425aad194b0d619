# Each library sees only its own headers and those of the libraries it links. Includes are written
# from the repository root ("engine/core/Log.h"), so every target gets a folder of its own in the
# build tree holding one link to its source folder; the repository root itself is on no include
# path, and an include of a layer the target does not link fails to compile.
function(kilnvale_expose target folder)
  set(stage ${CMAKE_BINARY_DIR}/layers/${target})
  get_filename_component(parent ${stage}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(NOT EXISTS ${stage}/${folder})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${stage}/${folder} SYMBOLIC)
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_include_directories(${target} PRIVATE ${stage})
  else()
    target_include_directories(${target} PUBLIC ${stage})
  endif()
endfunction()

# One library per layer, its sources found under its folder.
function(kilnvale_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    # A layer not yet written still links as a dependency.
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${sources})
  kilnvale_expose(${name} ${folder})
  kilnvale_warnings(${name})
endfunction()
