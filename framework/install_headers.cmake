# Run by `cmake --install` for the framework component: installs the headers a program
# includes, the umbrella header framework/framework.h and every header it reaches through
# quoted includes, into PREFIX/include. The rest (the tty port, the signals, the renderer's
# parts, the ELF reader and the like) are internals of the layers and stay in the build.
#
# Expects FRAMEWORK_SOURCE_DIR, the folder that holds framework/.
set(pending framework/framework.h)
set(headers)
while(pending)
  list(POP_FRONT pending header)
  list(FIND headers ${header} seen)
  if(seen GREATER -1)
    continue()
  endif()
  if(NOT EXISTS ${FRAMEWORK_SOURCE_DIR}/${header})
    message(FATAL_ERROR "install: ${header}, which a public header includes, does not exist")
  endif()
  list(APPEND headers ${header})
  file(STRINGS ${FRAMEWORK_SOURCE_DIR}/${header} includes
       REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]framework/")
  foreach(line ${includes})
    string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]*)[\">].*$" "\\1" included "${line}")
    list(APPEND pending ${included})
  endforeach()
endwhile()

foreach(header ${headers})
  get_filename_component(folder ${header} DIRECTORY)
  file(INSTALL ${FRAMEWORK_SOURCE_DIR}/${header}
       DESTINATION ${CMAKE_INSTALL_PREFIX}/include/${folder})
endforeach()
