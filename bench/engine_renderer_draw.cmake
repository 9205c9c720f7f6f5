# Renderer drawing: the pass loop on the recording and GL devices, a precache
# flush and bone matrices.
tolvenar_add_bench(engine_renderer_draw SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_renderer_draw.cpp
    LIBS tolvenar_engine_renderer)
