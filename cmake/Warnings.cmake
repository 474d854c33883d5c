# tv_warnings(target): the project's warning set; errors when TARVELMONT_WERROR is on.
function(tv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Woverloaded-virtual -Wnull-dereference)
  if(TARVELMONT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
