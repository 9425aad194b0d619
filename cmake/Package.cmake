# The Debian package: what `cmake --install` puts under /usr, with the libraries' packages found
# by dpkg-shlibdeps. The font is the content's own, so no font package is needed.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kilnvale)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Kilnvale Workshop")
set(CPACK_PACKAGE_CONTACT ${KILNVALE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/PackageLayout.cmake)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "casual pottery game: throw a teapot and fire it")
# Plain paragraphs: CPack indents them and marks the empty line as Debian wants.
set(CPACK_PACKAGE_DESCRIPTION "In one play-through you make a teapot in six steps: flatten the clay with a
press tool, throw the vessel on the turning wheel, dig the holes for the
parts, choose a handle, a spout and a lid, press your maker's seal, and fire
the piece in the kiln. A settlement screen then grades the piece and tells
you what it is worth.

Three teapot designs, in English or Chinese, played with the mouse alone.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${KILNVALE_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window needs a GL driver; Mesa's covers every GPU and draws in software without one.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libgl1-mesa-dri")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
include(CPack)
