# The "COMP" container, the ini reader and the scan of the data folders.
tolvenar_add_bench(core_data SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_data.cpp LIBS tolvenar_core)
