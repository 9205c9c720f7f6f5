# The graphic system's frame (update and scene passes on the recording
# device), the draw-list sort and the focus layer's collection on 1 to 8 workers.
tolvenar_add_bench(graphics SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FocusLayerBench.cpp
    LIBS tolvenar_graphics)
# The water mirror's low-ground search on 1 to 8 threads and a weld plan.
tolvenar_add_bench(graphics_passes SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics_passes.cpp
    LIBS tolvenar_graphics)
