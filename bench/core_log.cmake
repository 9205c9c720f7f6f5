tolvenar_add_bench(core_log SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_log.cpp LIBS tolvenar_core)
