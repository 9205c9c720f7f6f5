# Buffer pools, dynamic rings, vertex packing and texture uploads of the renderer.
tolvenar_add_bench(engine_renderer SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_renderer.cpp
    LIBS tolvenar_engine_renderer)
