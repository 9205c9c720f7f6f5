# Particle module: one frame of a 10k-particle system through its emitter
# controller and the everyday modifiers.
tolvenar_add_bench(engine_particle_modifiers
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_particle_modifiers.cpp
    LIBS tolvenar_engine_particle)
