# NIF models from bytes under the ground overlays' and the water mirror's
# triangle collection, and their copies batched and welded.
tolvenar_add_fuzzer(graphics_layers SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics_layers.cpp
    LIBS tolvenar_graphics tolvenar_engine_collision tolvenar_engine_particle)
