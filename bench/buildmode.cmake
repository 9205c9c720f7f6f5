tolvenar_add_bench(buildmode SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildmode.cpp LIBS tolvenar_buildmode)
tolvenar_add_bench(buildmode_rail SOURCES ${CMAKE_CURRENT_LIST_DIR}/RailProfileBench.cpp LIBS tolvenar_buildmode)
tolvenar_add_bench(buildmode_layout SOURCES ${CMAKE_CURRENT_LIST_DIR}/LayoutPreviewBench.cpp LIBS tolvenar_buildmode)
