# tv_backend(NAME LIBRARY HEADER ENTRY): a row of the back-end table. HEADER declares ENTRY, an
# `int (eng::Application&, const eng::platform::Options&)` that runs the application to its end.
# tv_backend_table(TARGET): writes the rows into a generated source and builds TARGET from it;
# the program links TARGET and never names a back end itself.
set_property(GLOBAL PROPERTY TV_BACKEND_ROWS "")

function(tv_backend name library header entry)
  set_property(GLOBAL APPEND PROPERTY TV_BACKEND_ROWS "${name}|${library}|${header}|${entry}")
endfunction()

function(tv_backend_table target)
  get_property(rows GLOBAL PROPERTY TV_BACKEND_ROWS)
  set(BACKEND_INCLUDES "")
  set(BACKEND_ROWS "")
  set(libraries "")
  foreach(row IN LISTS rows)
    string(REPLACE "|" ";" fields "${row}")
    list(GET fields 0 name)
    list(GET fields 1 library)
    list(GET fields 2 header)
    list(GET fields 3 entry)
    string(APPEND BACKEND_INCLUDES "#include \"${header}\"\n")
    string(APPEND BACKEND_ROWS "    {\"${name}\", &${entry}},\n")
    list(APPEND libraries ${library})
  endforeach()
  if(NOT rows)
    message(FATAL_ERROR "the back-end table is empty: this build contains no back end")
  endif()
  set(generated ${CMAKE_CURRENT_BINARY_DIR}/${target}_table.cpp)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/backend_table.cpp.in ${generated} @ONLY)
  add_library(${target} STATIC ${generated})
  target_link_libraries(${target} PUBLIC eng_platform_common ${libraries})
  tv_warnings(${target})
endfunction()
