# The visible weather: one frame of seven weather effects around a camera.
tolvenar_add_bench(environment_weather SOURCES ${CMAKE_CURRENT_LIST_DIR}/environment_weather.cpp
    LIBS tolvenar_environment)
