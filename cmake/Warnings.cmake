# tv_warnings(target): the project's warning set; errors when TARVELMONT_WERROR is on.
# -Wnull-dereference is left out: at -O2 GCC 12 reports it from inside libstdc++ stream code.
# GCC 12 at -O3 reports -Wrestrict from inside libstdc++ for `"text" + std::string` (GCC bug
# 105329, fixed in GCC 13); on those compilers it stays a warning, never an error.
function(tv_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Woverloaded-virtual)
  if(TARVELMONT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
      target_compile_options(${target} PRIVATE -Wno-error=restrict)
    endif()
  endif()
endfunction()
