tolvenar_add_bench(ai_tick SOURCES ${CMAKE_CURRENT_LIST_DIR}/AITickBench.cpp LIBS tolvenar_ai)
