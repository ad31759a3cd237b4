# Refuses settings the program cannot work with. Kept apart so that a test can run it
# in script mode with other values.
function(vx_check_build_settings)
  if(NOT VX_CATALOG_KEY_NUMBER MATCHES "^[0-9]+$")
    message(FATAL_ERROR "VX_CATALOG_KEY_NUMBER must be a decimal number")
  endif()
  math(EXPR key_number "${VX_CATALOG_KEY_NUMBER}")
  set(key "${VX_CATALOG_KEY_TEXT}${key_number}")
  string(LENGTH "${key}" key_length)
  if(NOT key_length EQUAL 16)
    message(FATAL_ERROR
      "The catalog key text and number must give exactly 16 bytes; they give ${key_length}")
  endif()
  # CMake's regular expressions have no {n}: build the UUID shape from repeats.
  set(hex "[0-9A-Fa-f]")
  string(REPEAT "${hex}" 4 hex4)
  string(REPEAT "${hex}" 12 hex12)
  if(NOT VX_CATALOG_IDENTITY MATCHES "^${hex4}${hex4}-${hex4}-${hex4}-${hex4}-${hex12}$")
    message(FATAL_ERROR "VX_CATALOG_IDENTITY must be a 36-character UUID text")
  endif()
  string(TOLOWER "${VX_BUILD_LABEL}" label)
  if(label MATCHES "a")
    message(FATAL_ERROR "VX_BUILD_LABEL must not contain the letter A")
  endif()
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  vx_check_build_settings()
endif()
