# Run by CPack on the staged install, before the package is made: Debian keeps games' programs in
# /usr/games. The program finds its content the same way from there (../share/kilnvale/content).
if(NOT CPACK_TEMPORARY_DIRECTORY)
  message(FATAL_ERROR "run by CPack only")
endif()
set(usr "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(MAKE_DIRECTORY "${usr}/games")
file(RENAME "${usr}/bin/kilnvale" "${usr}/games/kilnvale")
file(GLOB left "${usr}/bin/*")
if(NOT left)
  file(REMOVE_RECURSE "${usr}/bin")
endif()
