# The program's folders as layers, as the framework's are: one static library per folder
# (program_<name>, <name> the folder's last part), compiled against its own headers, those of
# the folders it uses and the framework's, nothing else. An include that goes up does not
# compile; scripts/layer-includes reads the program_layer lines of the top CMakeLists.txt for
# the same table.
#
# Each folder's headers are reached through a folder of their own that holds only that folder
# (a link to the sources), so the include spelling stays "<folder>/<file>.h" everywhere.
set(PROGRAM_LAYER_HEADERS ${CMAKE_BINARY_DIR}/program-layer-headers)

# program_layer(folder [USES folder...] [APART file...]): the library of folder's *.cpp
# files but the APART ones (programs with a main, or a library of their own), which the
# folder's CMakeLists.txt builds, added when the folder has one. The library links the
# folders right below it and the whole framework.
function(program_layer folder)
  cmake_parse_arguments(L "" "" "USES;APART" ${ARGN})
  get_filename_component(name ${folder} NAME)
  set(headers ${PROGRAM_LAYER_HEADERS}/${name})
  get_filename_component(link_parent ${headers}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${link_parent})
  file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${headers}/${folder} SYMBOLIC)

  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
  foreach(apart ${L_APART})
    list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/${folder}/${apart})
  endforeach()
  add_library(program_${name} STATIC ${sources})
  target_include_directories(program_${name} PUBLIC ${headers})
  target_link_libraries(program_${name} PUBLIC framework)
  foreach(lower ${L_USES})
    get_filename_component(lower_name ${lower} NAME)
    target_link_libraries(program_${name} PUBLIC program_${lower_name})
  endforeach()
  huedemo_check_headers(program_${name} ${folder} ${CMAKE_SOURCE_DIR}/${folder})

  if(EXISTS ${CMAKE_SOURCE_DIR}/${folder}/CMakeLists.txt)
    add_subdirectory(${CMAKE_SOURCE_DIR}/${folder} ${CMAKE_BINARY_DIR}/${folder})
  endif()
endfunction()
