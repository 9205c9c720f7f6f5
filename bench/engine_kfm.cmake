# Actors: KFM reading, KFM + KF load and cloning, and updating 200 actors.
tolvenar_add_bench(engine_kfm SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_kfm.cpp
    LIBS tolvenar_engine_animation)
