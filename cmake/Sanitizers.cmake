if(KILNVALE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# Fuzz targets live in the sanitizer build (clang): every library gets the fuzzer's coverage hooks
# as well, so the suite and the fuzzers share one build.
if(KILNVALE_FUZZ)
  if(NOT KILNVALE_SANITIZE OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KILNVALE_FUZZ needs KILNVALE_SANITIZE and clang (the sanitize preset has both)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
