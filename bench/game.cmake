tolvenar_add_bench(game_startup SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameStartupBench.cpp
    LIBS tolvenar_game)
if(TARGET bench_game_startup)
    target_compile_definitions(bench_game_startup ${TOLVENAR_BENCH_SCOPE} TOLVENAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
endif()
tolvenar_add_bench(game_profile SOURCES ${CMAKE_CURRENT_LIST_DIR}/GameProfileBench.cpp
    LIBS tolvenar_game)
tolvenar_add_bench(game SOURCES ${CMAKE_CURRENT_LIST_DIR}/game.cpp LIBS tolvenar_game)
