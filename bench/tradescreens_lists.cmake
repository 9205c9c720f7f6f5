tolvenar_add_bench(tradescreens_lists SOURCES ${CMAKE_CURRENT_LIST_DIR}/ObjectListBench.cpp
    LIBS tolvenar_tradescreens)
if(TARGET bench_tradescreens_lists)
    target_compile_definitions(bench_tradescreens_lists ${TOLVENAR_BENCH_SCOPE}
        TOLVENAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
