# Particle module hot paths: steady emission into a mesh particle system.
tolvenar_add_bench(engine_particle SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_particle.cpp
    LIBS tolvenar_engine_particle)
