set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(PELAGON_SANITIZERS "" CACHE STRING "Sanitizers to build with, such as address,undefined")

find_program(CCACHE ccache)
if(CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Designated initialisers leave members at their defaults on purpose, and GCC 12 sees overlaps in plain
# string operations where there are none (its bug 105329).
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers)
add_compile_options($<$<AND:$<CXX_COMPILER_ID:GNU>,$<CONFIG:Release>>:-Wno-restrict>)
add_link_options(-Wl,--as-needed)

if(PELAGON_SANITIZERS)
  add_compile_options(-fsanitize=${PELAGON_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${PELAGON_SANITIZERS})
  # With sanitizers, GCC takes parts of <regex> for uninitialised.
  add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)
  add_library(known_leaks OBJECT cmake/known_leaks.cpp)
  link_libraries(known_leaks)
endif()
if(PELAGON_SANITIZERS MATCHES thread AND CMAKE_CXX_COMPILER_ID STREQUAL GNU)
  # Asio has fences that ThreadSanitizer doesn't model; its locks order the same accesses.
  add_compile_options(-Wno-tsan)
endif()

# The .cpp files below some folders; a new file needs no edit of the build.
function(pelagon_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()
