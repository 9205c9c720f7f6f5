# The cursor writer of tools/ for the asset generator and the tests; the
# generator writes the game's cursors and the cursor sheet into the build
# tree's data/.
add_library(tolvenar_cursor_writer INTERFACE)
target_include_directories(tolvenar_cursor_writer INTERFACE ${CMAKE_CURRENT_LIST_DIR})
add_executable(tolvenar_cursor_assets ${CMAKE_CURRENT_LIST_DIR}/CursorAssets.cpp)
target_link_libraries(tolvenar_cursor_assets PRIVATE tolvenar_cursor_writer)
tolvenar_warnings(tolvenar_cursor_assets)
set(TOLVENAR_CURSOR_DATA ${CMAKE_BINARY_DIR}/data)
add_custom_command(OUTPUT ${TOLVENAR_CURSOR_DATA}/cast/cursor/system.tga
    COMMAND tolvenar_cursor_assets ${TOLVENAR_CURSOR_DATA}
    DEPENDS tolvenar_cursor_assets
    COMMENT "Generating the game's cursors")
add_custom_target(tolvenar_cursor_data ALL DEPENDS ${TOLVENAR_CURSOR_DATA}/cast/cursor/system.tga)
