tolvenar_add_bench(objects SOURCES ${CMAKE_CURRENT_LIST_DIR}/ObjectsBench.cpp LIBS tolvenar_objects)
