# Grass and the radar map on a 257 x 257 terrain: each grass renderer's
# per-frame update under a moving camera, and a whole radar map.
tolvenar_add_bench(environment_grass SOURCES ${CMAKE_CURRENT_LIST_DIR}/environment_grass.cpp
    LIBS tolvenar_environment)
