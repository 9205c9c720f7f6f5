tolvenar_add_bench(ai_terrain SOURCES ${CMAKE_CURRENT_LIST_DIR}/TerrainHeightBench.cpp LIBS tolvenar_ai)
