# Builds the three catalog documents of a source folder (models/, data/) into a
# Resources folder with the catalog tool and checks them; they are built again whenever a
# source or the tool changes, and a catalog that breaks a consistency rule fails the build.
# Support statuses are judged on the day the sources record as reviewed (or on
# VX_CATALOG_DATE when set), so the outcome never depends on the day of the build.
function(vx_build_catalog target source_dir resources_dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${source_dir}/*.plist)
  set(documents
    ${resources_dir}/CoreCollection.data
    ${resources_dir}/mdcache.data
    ${resources_dir}/CoreHistory.data)
  add_custom_command(OUTPUT ${documents}
    COMMAND catalogtool build ${source_dir} ${resources_dir}
    DEPENDS catalogtool ${sources} ${source_dir}/models ${source_dir}/data
    COMMENT "Building the catalog documents of ${source_dir}"
    VERBATIM)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND catalogtool check ${resources_dir} ${source_dir} ${VX_CATALOG_DATE}
    COMMAND ${CMAKE_COMMAND} -E touch ${stamp}
    DEPENDS catalogtool ${documents} ${sources}
    COMMENT "Checking the catalog documents of ${source_dir}"
    VERBATIM)
  add_custom_target(${target} ALL DEPENDS ${documents} ${stamp})
endfunction()
