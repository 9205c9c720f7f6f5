# Skinning on the processor, skin partitioning and depth sorting of geometry.
tolvenar_add_bench(engine_geometry SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_geometry.cpp
    LIBS tolvenar_engine_main)
