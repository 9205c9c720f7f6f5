# The window stand-in's reader of outside files: bitmap splash pictures.
tolvenar_add_fuzzer(window_splash SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_splash.cpp
    LIBS tolvenar_platform)
