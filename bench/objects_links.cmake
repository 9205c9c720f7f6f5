tolvenar_add_bench(objects_links SOURCES ${CMAKE_CURRENT_LIST_DIR}/objects_links.cpp LIBS tolvenar_objects)
