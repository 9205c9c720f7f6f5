tolvenar_add_bench(panels SOURCES ${CMAKE_CURRENT_LIST_DIR}/PanelsBench.cpp LIBS tolvenar_panels)
