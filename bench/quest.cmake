tolvenar_add_bench(quest SOURCES ${CMAKE_CURRENT_LIST_DIR}/quest.cpp LIBS tolvenar_quest)
