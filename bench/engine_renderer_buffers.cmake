# Buffer pools, dynamic rings, vertex packing and texture uploads of the renderer.
tolvenar_add_bench(engine_renderer_buffers SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_renderer_buffers.cpp
    LIBS tolvenar_engine_renderer)
