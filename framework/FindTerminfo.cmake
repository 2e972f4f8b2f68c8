# The terminfo library (libtinfo, or the ncurses that holds it) and term.h, as the imported
# target Terminfo::Terminfo. The framework's terminal layer links it, in the build and in the
# installed package (whose config file finds it again on the user's machine).
find_path(Terminfo_INCLUDE_DIR NAMES term.h PATH_SUFFIXES ncurses)
find_library(Terminfo_LIBRARY NAMES tinfo ncurses)

include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(Terminfo REQUIRED_VARS Terminfo_LIBRARY Terminfo_INCLUDE_DIR)
mark_as_advanced(Terminfo_INCLUDE_DIR Terminfo_LIBRARY)

if(Terminfo_FOUND AND NOT TARGET Terminfo::Terminfo)
  add_library(Terminfo::Terminfo UNKNOWN IMPORTED)
  set_target_properties(Terminfo::Terminfo PROPERTIES
                        IMPORTED_LOCATION "${Terminfo_LIBRARY}"
                        INTERFACE_INCLUDE_DIRECTORIES "${Terminfo_INCLUDE_DIR}")
endif()
