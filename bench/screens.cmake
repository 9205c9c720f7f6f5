tolvenar_add_bench(screens SOURCES ${CMAKE_CURRENT_LIST_DIR}/ScreensBench.cpp LIBS tolvenar_screens)
