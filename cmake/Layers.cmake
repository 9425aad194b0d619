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
  kilnvale_unity_by_folder(${name})
endfunction()

# Unity builds, one per source folder: the headers every file of a folder shares are read once,
# which cuts the build's CPU time to about a third. Grouping by folder keeps it predictable: a new
# file can only clash with names in its own folder. KILNVALE_UNITY=OFF builds file by file.
function(kilnvale_unity_by_folder target)
  if(NOT KILNVALE_UNITY)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  foreach(src ${sources})
    get_source_file_property(skip ${src} SKIP_UNITY_BUILD_INCLUSION)
    if(skip)
      continue()
    endif()
    get_filename_component(dir ${src} DIRECTORY)
    file(RELATIVE_PATH group ${CMAKE_SOURCE_DIR} ${dir})
    string(MAKE_C_IDENTIFIER "${group}" group)
    set_source_files_properties(${src} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP ${group})
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
