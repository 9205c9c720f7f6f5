# The NIF and KF stream reader with the animation classes.
tolvenar_add_fuzzer(kf_stream SOURCES ${CMAKE_CURRENT_LIST_DIR}/kf_stream.cpp
    LIBS tolvenar_engine_animation)
# The KFM reader, text and binary forms.
tolvenar_add_fuzzer(kfm_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/kfm_file.cpp
    LIBS tolvenar_engine_animation)
