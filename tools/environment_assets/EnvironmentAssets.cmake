# The environment cast's generated textures (the grass atlas), written into
# the build tree's data/.
add_executable(tolvenar_environment_assets ${CMAKE_CURRENT_LIST_DIR}/EnvironmentAssets.cpp)
target_link_libraries(tolvenar_environment_assets PRIVATE tolvenar_cursor_writer)
tolvenar_warnings(tolvenar_environment_assets)
set(TOLVENAR_ENVIRONMENT_DATA ${CMAKE_BINARY_DIR}/data)
add_custom_command(OUTPUT ${TOLVENAR_ENVIRONMENT_DATA}/cast/environment/decals.tga
    COMMAND tolvenar_environment_assets ${TOLVENAR_ENVIRONMENT_DATA}
    DEPENDS tolvenar_environment_assets
    COMMENT "Generating the grass atlas")
add_custom_target(tolvenar_environment_data ALL
    DEPENDS ${TOLVENAR_ENVIRONMENT_DATA}/cast/environment/decals.tga)
