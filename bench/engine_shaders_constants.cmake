# Shader constants per draw: 16-entry vertex constant maps set 10,000 times.
tolvenar_add_bench(engine_shaders_constants
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_shaders_constants.cpp
    LIBS tolvenar_engine_shaders)
