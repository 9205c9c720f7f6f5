# Engine kernel: NIF loading, container nodes and maths.
tolvenar_add_bench(engine_main SOURCES ${CMAKE_CURRENT_LIST_DIR}/EngineMainBench.cpp
    LIBS tolvenar_engine_main)
