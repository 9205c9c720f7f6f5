tolvenar_add_bench(panels_statistics SOURCES ${CMAKE_CURRENT_LIST_DIR}/StatisticsBench.cpp
    LIBS tolvenar_panels)
