# The ground viewer: a full invalidation brought up to date on a 257 x 257
# terrain, and one tile's surface rebuild.
tolvenar_add_bench(environment SOURCES ${CMAKE_CURRENT_LIST_DIR}/GroundViewerBench.cpp
    LIBS tolvenar_environment)
# The game terrain, with a data root of its own: a traversal step at 257 x 257
# in rain, the cell order at 257 and 2049, and the surroundings of a visitor
# among 10,000 objects.
tolvenar_add_bench(environment_terrain SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppTerrainBench.cpp
    LIBS tolvenar_environment)
