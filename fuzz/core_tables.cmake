tolvenar_add_fuzzer(core_tables SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_tables.cpp LIBS tolvenar_core)
