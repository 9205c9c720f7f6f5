tolvenar_add_bench(devtools_windows SOURCES ${CMAKE_CURRENT_LIST_DIR}/DeveloperWindowsBench.cpp
    LIBS tolvenar_devtools)
