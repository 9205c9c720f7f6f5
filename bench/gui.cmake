tolvenar_add_bench(gui SOURCES ${CMAKE_CURRENT_LIST_DIR}/gui.cpp LIBS tolvenar_gui)
