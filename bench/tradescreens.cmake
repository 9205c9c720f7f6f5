tolvenar_add_bench(tradescreens SOURCES ${CMAKE_CURRENT_LIST_DIR}/TradeScreensBench.cpp
    LIBS tolvenar_tradescreens)
if(TARGET bench_tradescreens)
    target_compile_definitions(bench_tradescreens ${TOLVENAR_BENCH_SCOPE} TOLVENAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
