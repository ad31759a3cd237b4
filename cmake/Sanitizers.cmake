# `make sanitize` builds everything with AddressSanitizer and UndefinedBehaviorSanitizer;
# any report of undefined behaviour ends the process.
option(VX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(VX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

# `make sanitize` turns leak detection off for the whole run: a GUI's libraries leave
# allocations behind that are not ours. Suites and checks that start no GUI turn it on.
if(VX_SANITIZE)
  set(VX_LEAK_CHECK_ENVIRONMENT "ASAN_OPTIONS=detect_leaks=1")
endif()
