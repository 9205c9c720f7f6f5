tolvenar_add_fuzzer(pathfinding SOURCES ${CMAKE_SOURCE_DIR}/fuzz/pathfinding.cpp LIBS tolvenar_platform)
