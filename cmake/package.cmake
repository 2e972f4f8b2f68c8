# The Debian package: `cpack -G DEB` in the build folder (or `make package-deb`). It holds the
# installed layout of cmake/install.cmake under /usr, the programs stripped (their resources
# then come from /usr/share/huedemo), shaped as Debian policy asks by
# debian_package_files.cmake (compressed manual pages and documentation, the copyright file
# and the changelog) and dated by the last commit (package_config.cmake), so that it builds
# the same twice; Depends comes from the shared libraries the programs link, through
# dpkg-shlibdeps. scripts/check-deb-package builds it, runs lintian on it and runs it.
set(HUEDEMO_PACKAGE_MAINTAINER "The huedemo authors <huedemo@example.org>"
    CACHE STRING "The Debian package's Maintainer: a name and a mail address")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME huedemo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${HUEDEMO_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "show and edit the HUEKIT/TINTREV colour scheme of text-mode applications")
# CPack puts the summary before it as the description's first line; Debian wants each line
# within 80 columns.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "huedemo and huedemox are full-screen text-mode programs that show the four
application palettes of the colour scheme on sample windows, dialogs and a
help window, edit them live with the colour dialog, keep them in a
configuration file and write them as C source. huepal does the same jobs from
the shell: export, pictures (SVG, HTML, ANSI), a contrast check and a text
form.")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_HUEDEMO_SOURCE_DIR ${CMAKE_SOURCE_DIR})
set(CPACK_HUEDEMO_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/package_config.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/debian_package_files.cmake)
include(CPack)
