# The shipped program on the shipped data, through the run command: cold
# start to the first frame, and the test level's load.
if(TARGET tolvenar AND TARGET tolvenar_game_data)
    tolvenar_add_bench(run SOURCES ${CMAKE_CURRENT_LIST_DIR}/RunBench.cpp LIBS tolvenar_core)
    add_dependencies(bench_run tolvenar fxc tolvenar_game_data tolvenar_environment_data
        tolvenar_cursor_data tolvenar_sound_data)
    target_compile_definitions(bench_run ${TOLVENAR_BENCH_SCOPE} TOLVENAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
        TOLVENAR_PROGRAM="$<TARGET_FILE:tolvenar>")
endif()
