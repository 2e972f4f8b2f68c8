# Every install rule of the tree, in one place. The layout is relative, so an installed tree
# works wherever it is copied: the programs find their resource files in ../share/huedemo
# from their own real path once stripping has dropped the copy appended to them.
#
#   bin/                                   the programs (each target marked for installing)
#   share/huedemo/                         the RSC file of each variant
#   share/man/man1/                        huedemo.1 (huedemox.1 a link to it), huepal.1
#   share/bash-completion/completions/     huepal
#   share/doc/huedemo/                     README.md, LICENSE and docs/
#
# The programs are installed as targets, so that `cmake --install --strip` strips them.

get_property(huedemo_programs GLOBAL PROPERTY HUEDEMO_INSTALLED_PROGRAMS)
install(TARGETS ${huedemo_programs} RUNTIME DESTINATION bin)

get_property(huedemo_rsc_files GLOBAL PROPERTY HUEDEMO_RSC_FILES)
install(FILES ${huedemo_rsc_files} DESTINATION share/huedemo)

install(FILES ${CMAKE_SOURCE_DIR}/docs/man/huedemo.1 ${CMAKE_SOURCE_DIR}/docs/man/huedemox.1
              ${CMAKE_SOURCE_DIR}/docs/man/huepal.1
        DESTINATION share/man/man1)
install(FILES ${CMAKE_SOURCE_DIR}/tools/huepal/completion.bash
        DESTINATION share/bash-completion/completions RENAME huepal)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION share/doc/huedemo)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/ DESTINATION share/doc/huedemo/docs
        PATTERN man EXCLUDE)
