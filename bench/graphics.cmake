# The graphic system's frame (update and scene passes on the recording
# device), the draw-list sort and the focus layer's collection on 1 to 8 workers.
tolvenar_add_bench(graphics SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FocusLayerBench.cpp
    LIBS tolvenar_graphics)
