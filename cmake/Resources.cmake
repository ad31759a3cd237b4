# Copies resources/ into the build's Resources folder on every build; generated files
# (the enciphered catalog) are written there by their own targets.
add_custom_target(vx_resources ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VX_RESOURCES_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${PROJECT_SOURCE_DIR}/resources ${VX_RESOURCES_DIR}
  COMMENT "Laying out Resources")
