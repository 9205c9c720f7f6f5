tolvenar_add_bench(platform_draw SOURCES ${CMAKE_CURRENT_LIST_DIR}/DrawCallBench.cpp
    LIBS tolvenar_platform)
tolvenar_add_bench(platform_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/DialogOverlayBench.cpp
    LIBS tolvenar_platform)
