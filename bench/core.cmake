tolvenar_add_bench(core_pool SOURCES ${CMAKE_CURRENT_LIST_DIR}/PoolAllocatorBench.cpp LIBS tolvenar_core)
find_package(OpenSSL REQUIRED COMPONENTS Crypto)
tolvenar_add_bench(core_sha1 SOURCES ${CMAKE_CURRENT_LIST_DIR}/SHA1Bench.cpp
    LIBS tolvenar_core OpenSSL::Crypto)
find_package(LibLZMA REQUIRED)
tolvenar_add_bench(core_comp_reference SOURCES ${CMAKE_CURRENT_LIST_DIR}/CompressionReferenceBench.cpp
    LIBS tolvenar_core LibLZMA::LibLZMA)
tolvenar_add_bench(core_profiler SOURCES ${CMAKE_CURRENT_LIST_DIR}/ProfilerBench.cpp LIBS tolvenar_core)
