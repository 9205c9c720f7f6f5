tolvenar_add_bench(parkdata SOURCES ${CMAKE_CURRENT_LIST_DIR}/parkdata.cpp LIBS tolvenar_parkdata)
