# The graphic system's frame (update and scene passes on the recording
# device) and the draw-list sort.
tolvenar_add_bench(graphics SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics.cpp
    LIBS tolvenar_graphics)
