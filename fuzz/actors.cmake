# Motion steps of an actor whose motion variables come from the input (saves and peers set them).
tolvenar_add_fuzzer(actors_motion SOURCES ${CMAKE_CURRENT_LIST_DIR}/actors_motion.cpp
    LIBS tolvenar_actors)
