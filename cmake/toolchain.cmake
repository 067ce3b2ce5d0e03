# Compiler, linker and cache settings shared by every target.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

# No fused or reordered arithmetic: the same seed, clock and input must give the same run.
add_compile_options(-ffp-contract=off)
add_compile_options(-Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
# Warnings fail the build with GCC, which CI uses; with another compiler, as in the fuzz build, they are only shown.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Werror)
  # GCC 12 reports these falsely inside std::string, std::vector and std::variant once it optimises.
  add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow -Wno-array-bounds)
endif()

set(KORVEL_SANITIZERS "" CACHE STRING "Comma-separated sanitizers to build with")
if(KORVEL_SANITIZERS)
  add_compile_options(-fsanitize=${KORVEL_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${KORVEL_SANITIZERS})
endif()

# A static copy of every layer in each test program takes gigabytes once sanitized; shared layers are linked once.
option(KORVEL_SHARED_LAYERS "Build each layer as a shared library" OFF)
if(KORVEL_SHARED_LAYERS)
  # Every object, the precompiled header's too, is built alike, so that the header fits every target.
  add_compile_options(-fPIC)
endif()

option(KORVEL_FUZZ "Build the fuzz targets, and give every library the coverage that guides them" OFF)
if(KORVEL_FUZZ)
  include(CheckCXXSourceCompiles)
  set(CMAKE_REQUIRED_LINK_OPTIONS -fsanitize=fuzzer)
  check_cxx_source_compiles(
    "extern \"C\" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }" KORVEL_HAS_LIBFUZZER)
  unset(CMAKE_REQUIRED_LINK_OPTIONS)
  if(NOT KORVEL_HAS_LIBFUZZER)
    message(FATAL_ERROR "The fuzz targets need a compiler with libFuzzer, such as Clang.")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # Relative paths let several checkouts share one cache; the sloppiness lets it cache precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER
      env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
  # Unless segments start on a page of their own, mold 1.10 now and then puts the start of the read-only region on an
  # unmapped page, and the program won't load.
  add_link_options(-fuse-ld=mold LINKER:-z,separate-loadable-segments)
endif()

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
