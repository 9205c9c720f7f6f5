# The terrain section of a level file: a 257 x 257 terrain saved and loaded
# again, with the file's size.
tolvenar_add_bench(environment_leveldata SOURCES ${CMAKE_CURRENT_LIST_DIR}/LevelDataBench.cpp
    LIBS tolvenar_environment)
