# Each folder of src/ is one library; its tests, in the folder of the same name under tests/, are one program.

# The standard headers that nearly every file needs, compiled once.
add_library(korvel_pch OBJECT cmake/pch.cpp)
target_link_libraries(korvel_pch PUBLIC fmt::fmt)
target_precompile_headers(korvel_pch PRIVATE
  <algorithm> <array> <cmath> <coroutine> <deque> <filesystem> <functional> <memory> <numeric> <optional> <ranges>
  <span> <stdexcept> <string> <typeindex> <unordered_map> <unordered_set> <variant> <vector> <fmt/format.h>)

# korvel_layer(<folder> [USES <earlier folders>...])
# Makes the library korvel_<folder> from every source below the current directory.
function(korvel_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 LAYER "" "" USES)
  list(TRANSFORM LAYER_USES PREPEND korvel_)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(KORVEL_SHARED_LAYERS)
    add_library(korvel_${name} SHARED ${sources})
  else()
    add_library(korvel_${name} STATIC ${sources})
  endif()
  target_include_directories(korvel_${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
  target_link_libraries(korvel_${name} PUBLIC fmt::fmt ${LAYER_USES})
  target_precompile_headers(korvel_${name} REUSE_FROM korvel_pch)
endfunction()

# korvel_wraps(<folder> <pkg-config modules>...)
# Lets one layer, and no other, use system libraries. Their compiler flags are left out, since a differing macro
# would make the precompiled header unusable.
function(korvel_wraps name)
  foreach(module IN LISTS ARGN)
    pkg_check_modules(${module} REQUIRED QUIET ${module})
    target_include_directories(korvel_${name} SYSTEM PRIVATE ${${module}_INCLUDE_DIRS})
    # Linked to the layer's users too, whether the layer is static or shared: the host's tests call them directly.
    target_link_libraries(korvel_${name} PRIVATE ${${module}_LINK_LIBRARIES}
                                         INTERFACE "$<LINK_ONLY:${${module}_LINK_LIBRARIES}>")
  endforeach()
endfunction()
