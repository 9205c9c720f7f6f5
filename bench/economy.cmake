tolvenar_add_bench(economy SOURCES ${CMAKE_CURRENT_LIST_DIR}/economy.cpp LIBS tolvenar_economy)
