# The ground overlays over NIF models from bytes: the focus layer's and the
# terrain-cell area's triangle collection.
tolvenar_add_fuzzer(graphics_layers SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics_layers.cpp
    LIBS tolvenar_graphics tolvenar_engine_collision tolvenar_engine_particle)
