# tv_warnings(target): the project's warning set; errors when TARVELMONT_WERROR is on.
# -Wnull-dereference is left out: at -O2 GCC 12 reports it from inside libstdc++ stream code.
function(tv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Woverloaded-virtual)
  if(TARVELMONT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()
