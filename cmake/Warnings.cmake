# Warnings are errors on every target of our own.
function(vx_target_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()

# A static library for one folder of src/.
function(vx_add_library name)
  add_library(${name} STATIC ${ARGN})
  vx_target_warnings(${name})
  target_precompile_headers(${name} PRIVATE ${VX_COMMON_HEADERS})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
endfunction()
