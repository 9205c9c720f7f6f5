tolvenar_add_bench(screens_settings SOURCES ${CMAKE_CURRENT_LIST_DIR}/SettingsPageBench.cpp
    LIBS tolvenar_screens)
if(TARGET bench_screens_settings)
    target_compile_definitions(bench_screens_settings ${TOLVENAR_BENCH_SCOPE}
        TOLVENAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
