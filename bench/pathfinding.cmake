tolvenar_add_bench(pathfinding SOURCES ${CMAKE_SOURCE_DIR}/bench/pathfinding.cpp LIBS tolvenar_platform)
