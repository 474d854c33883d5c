# Applies ASan + UBSan to everything when TARVELMONT_SANITIZE is on.
if(TARVELMONT_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
