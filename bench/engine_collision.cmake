# Collision module: distance routines, volume tests and finds, box trees, picks.
tolvenar_add_bench(engine_collision SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_collision.cpp
    LIBS tolvenar_engine_main tolvenar_engine_collision)
