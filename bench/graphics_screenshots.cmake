# Screenshots of a 1920 x 1080 back buffer: the capture on the main thread
# against the write of each file format.
tolvenar_add_bench(graphics_screenshots SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics_screenshots.cpp
    LIBS tolvenar_graphics)
