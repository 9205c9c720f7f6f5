# The ground viewer: a full invalidation brought up to date on a 257 x 257
# terrain, and one tile's surface rebuild.
tolvenar_add_bench(environment SOURCES ${CMAKE_CURRENT_LIST_DIR}/GroundViewerBench.cpp
    LIBS tolvenar_environment)
