# The browser build (configured through emcmake, Debian's emscripten): no SDL, no SQLite, no JDK,
# no generators, no tests; the assets come from a native build (TARVELMONT_ASSET_DIR).
set(TARVELMONT_DESKTOP OFF CACHE BOOL "" FORCE)
set(TARVELMONT_TESTS OFF CACHE BOOL "" FORCE)
set(TARVELMONT_BENCH OFF CACHE BOOL "" FORCE)
set(TARVELMONT_FUZZ OFF CACHE BOOL "" FORCE)
set(TARVELMONT_GENERATE_ASSETS OFF CACHE BOOL "" FORCE)
if(NOT DEFINED CACHE{TARVELMONT_ASSET_DIR})
  message(FATAL_ERROR "Give the native build's asset folder: -DTARVELMONT_ASSET_DIR=<build>/assets")
endif()

# The skeleton reader reports damaged files by exceptions, which emscripten turns off unless asked.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

find_package(Threads REQUIRED)

# Header-only libraries Debian installs under /usr/include, which cannot go on the include path
# of another target system whole: each folder is linked into a folder of its own.
set(TV_WEB_INCLUDE ${CMAKE_BINARY_DIR}/web-include)
file(MAKE_DIRECTORY ${TV_WEB_INCLUDE})
if(NOT EXISTS ${TV_WEB_INCLUDE}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${TV_WEB_INCLUDE}/nlohmann SYMBOLIC)
endif()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
                      INTERFACE_INCLUDE_DIRECTORIES ${TV_WEB_INCLUDE}
                      INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${TV_WEB_INCLUDE})

# Debian's emscripten finds its JavaScript optimiser's parser (acorn) only in Debian's shared
# node modules folder.
set(TV_NODE_PATH /usr/share/nodejs CACHE PATH "Folder of Debian's node modules (acorn)")
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=${TV_NODE_PATH}")
