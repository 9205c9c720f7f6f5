# The generated part of the game's data tree (models, textures, pictures, the
# icon and the levels, their objects made from the records of data/init),
# written into the build tree's data/.
find_package(PNG REQUIRED)
add_executable(tolvenar_game_assets ${CMAKE_CURRENT_LIST_DIR}/GameAssets.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShopModels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PeopleModels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SkinnedActor.cpp ${CMAKE_CURRENT_LIST_DIR}/AnimalModels.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RideModels.cpp ${CMAKE_CURRENT_LIST_DIR}/RideLayout.cpp
    ${CMAKE_CURRENT_LIST_DIR}/NatureAssets.cpp)
target_link_libraries(tolvenar_game_assets PRIVATE tolvenar_objects tolvenar_engine_particle
    tolvenar_ai tolvenar_parkdata
    tolvenar_cursor_writer
    PNG::PNG)
target_include_directories(tolvenar_game_assets PRIVATE ${CMAKE_SOURCE_DIR}/src)
tolvenar_warnings(tolvenar_game_assets)
set(TOLVENAR_GAME_DATA ${CMAKE_BINARY_DIR}/data)
# Every picture the shipped GUI layouts name is made, so the layouts are read too.
file(GLOB TOLVENAR_LAYOUTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/init/menu/*.txt)
# The levels' objects take their variables from the records and the data types,
# their names from the English texts.
file(GLOB_RECURSE TOLVENAR_RECORDS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/init/*.ini)
list(APPEND TOLVENAR_RECORDS ${CMAKE_SOURCE_DIR}/data/text/en.txt)
add_custom_command(OUTPUT ${TOLVENAR_GAME_DATA}/level/small.loc
    COMMAND tolvenar_game_assets ${TOLVENAR_GAME_DATA} ${CMAKE_SOURCE_DIR}/data/init/menu
        ${CMAKE_SOURCE_DIR}/data/init
    DEPENDS tolvenar_game_assets ${TOLVENAR_LAYOUTS} ${TOLVENAR_RECORDS}
    COMMENT "Generating the game's models, textures and level")
add_custom_target(tolvenar_game_data ALL DEPENDS ${TOLVENAR_GAME_DATA}/level/small.loc)
