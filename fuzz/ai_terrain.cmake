# Readers of level data of the terrain: the "terrain" record and the level's grid sizes.
tolvenar_add_fuzzer(ai_terrain SOURCES ${CMAKE_CURRENT_LIST_DIR}/ai_terrain.cpp LIBS tolvenar_ai)
