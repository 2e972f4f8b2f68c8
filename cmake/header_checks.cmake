# huedemo_check_headers(target prefix folder): every header of folder compiled on its own, in a
# translation unit of its own that includes it as "prefix/<file>.h", with the include path and
# the flags that target's users get (its own headers and those of what it links, nothing
# else). A header that does not hold on its own, or that includes one its layer cannot see,
# fails the build even when no source file of the layer includes it. The checks are a library
# of objects, <target>_headers, built with everything.
function(huedemo_check_headers target prefix folder)
  file(GLOB headers CONFIGURE_DEPENDS ${folder}/*.h)
  set(units)
  foreach(header ${headers})
    get_filename_component(file ${header} NAME)
    string(REGEX REPLACE "\\.h$" ".cpp" unit ${CMAKE_BINARY_DIR}/header-checks/${prefix}/${file})
    file(CONFIGURE OUTPUT ${unit} CONTENT "#include \"${prefix}/${file}\"\n" @ONLY)
    list(APPEND units ${unit})
  endforeach()
  if(units)
    add_library(${target}_headers OBJECT ${units})
    target_link_libraries(${target}_headers PRIVATE ${target})
  endif()
endfunction()
