tolvenar_add_bench(ai_scan SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScanBench.cpp LIBS tolvenar_ai)
