# Motion steps of an actor whose motion variables come from the input (saves and peers set them).
tolvenar_add_fuzzer(actors_motion SOURCES ${CMAKE_CURRENT_LIST_DIR}/actors_motion.cpp
    LIBS tolvenar_actors)
# Need, need-place and candidate-list updates of an animal whose needs and lists come from the
# input (saves and peers set them).
tolvenar_add_fuzzer(actors_needs SOURCES ${CMAKE_CURRENT_LIST_DIR}/actors_needs.cpp
    LIBS tolvenar_controllers)
# Staff updates, work steps, reports and queries of a staff member whose work and skill lists,
# state and jobs come from the input (saves and peers set them).
tolvenar_add_fuzzer(actors_staff SOURCES ${CMAKE_CURRENT_LIST_DIR}/actors_staff.cpp
    LIBS tolvenar_actors)
