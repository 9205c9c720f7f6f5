# The NIF and KF stream reader with the animation classes.
tolvenar_add_fuzzer(kf_stream SOURCES ${CMAKE_CURRENT_LIST_DIR}/kf_stream.cpp
    LIBS tolvenar_engine_animation)
