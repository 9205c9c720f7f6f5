# Shader start-up: compiling the NSF fixture and loading a folder of binary
# shaders; effect parameters set per object.
tolvenar_add_bench(engine_shaders SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_shaders.cpp
    LIBS tolvenar_engine_shaders)
if(TARGET bench_engine_shaders)
    target_compile_definitions(bench_engine_shaders ${TOLVENAR_BENCH_SCOPE}
        TOLVENAR_SHADER_FIXTURE="${CMAKE_SOURCE_DIR}/tests/engine/shaders/data/water.nsf"
        TOLVENAR_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/engine/shaders/data")
endif()
