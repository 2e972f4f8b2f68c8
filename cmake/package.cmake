# The Debian package: `cpack -G DEB` in the build folder (or `make package-deb`). It holds the
# installed layout of cmake/install.cmake under /usr, the programs stripped (their resources
# then come from /usr/share/huedemo) and the manual pages compressed; Depends comes from the
# shared libraries the programs link, through dpkg-shlibdeps.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME huedemo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The huedemo project <huedemo@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "show and edit the HUEKIT/TINTREV colour scheme of text-mode applications")
# CPack puts the summary before it as the description's first line.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "huedemo and huedemox are full-screen text-mode programs that show the four
application palettes of the colour scheme on sample windows, dialogs and a help
window, edit them live with the colour dialog, keep them in a configuration file
and write them as C source. huepal does the same jobs from the shell: export,
pictures (SVG, HTML, ANSI), a contrast check and a text form.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/compress_man_pages.cmake)
include(CPack)
