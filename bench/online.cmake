tolvenar_add_bench(online SOURCES ${CMAKE_CURRENT_LIST_DIR}/online.cpp LIBS tolvenar_online)
