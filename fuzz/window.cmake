# Readers of the window stand-in: icon and bitmap files.
tolvenar_add_fuzzer(window_images SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_images.cpp
    LIBS tolvenar_platform)
