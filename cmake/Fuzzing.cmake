# `make fuzz` configures a build of its own with clang and VX_FUZZ: everything is
# instrumented for libFuzzer and built with AddressSanitizer and UndefinedBehaviorSanitizer.
option(VX_FUZZ "Build the fuzz targets as libFuzzer programs (clang only)" OFF)
if(VX_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link,address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
