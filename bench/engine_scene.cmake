tolvenar_add_bench(engine_scene SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_scene.cpp
    LIBS tolvenar_engine_main)
