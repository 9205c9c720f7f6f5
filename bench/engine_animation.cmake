# Animation hot paths: key evaluation, blending and a controller manager's update.
tolvenar_add_bench(engine_animation SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_animation.cpp
    LIBS tolvenar_engine_animation)
