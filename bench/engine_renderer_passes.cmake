# Shader passes of the default shader and vertex packing through shader declarations.
tolvenar_add_bench(engine_renderer_passes SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_renderer_passes.cpp
    LIBS tolvenar_engine_renderer)
