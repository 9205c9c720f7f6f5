tolvenar_add_bench(parkdata_lifecycle SOURCES ${CMAKE_CURRENT_LIST_DIR}/ObjectLifecycleBench.cpp
                   LIBS tolvenar_parkdata)
