# The NIF scene stream reader, with the collision, animation and particle modules' classes.
tolvenar_add_fuzzer(nif_stream SOURCES ${CMAKE_CURRENT_LIST_DIR}/nif_stream.cpp
    LIBS tolvenar_engine_main tolvenar_engine_collision tolvenar_engine_particle)
# Bounding volumes and velocities from bytes through the tests and contact finds.
tolvenar_add_fuzzer(collision_queries SOURCES ${CMAKE_CURRENT_LIST_DIR}/collision_queries.cpp
    LIBS tolvenar_engine_main tolvenar_engine_collision)
