tolvenar_add_bench(core_pool SOURCES ${CMAKE_CURRENT_LIST_DIR}/PoolAllocatorBench.cpp LIBS tolvenar_core)
tolvenar_add_bench(core_sha1 SOURCES ${CMAKE_CURRENT_LIST_DIR}/SHA1Bench.cpp LIBS tolvenar_core)
