tolvenar_add_bench(panels SOURCES ${CMAKE_CURRENT_LIST_DIR}/PanelsBench.cpp LIBS tolvenar_panels)
tolvenar_add_bench(panels_commands SOURCES ${CMAKE_CURRENT_LIST_DIR}/CommandPanelsBench.cpp
    LIBS tolvenar_panels)
if(TARGET bench_panels_commands)
    target_compile_definitions(bench_panels_commands ${TOLVENAR_BENCH_SCOPE}
        TOLVENAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
