# Renderer runtime: state-cache sets on a recording device.
tolvenar_add_bench(engine_renderer SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_renderer.cpp
    LIBS tolvenar_engine_renderer)
