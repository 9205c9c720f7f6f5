# Motion steps of an actor whose motion variables come from the input (saves and peers set them).
tolvenar_add_fuzzer(actors_motion SOURCES ${CMAKE_CURRENT_LIST_DIR}/actors_motion.cpp
    LIBS tolvenar_actors)
# Need, need-place and candidate-list updates of an animal whose needs and lists come from the
# input (saves and peers set them).
tolvenar_add_fuzzer(actors_needs SOURCES ${CMAKE_CURRENT_LIST_DIR}/actors_needs.cpp
    LIBS tolvenar_controllers)
# Visitor updates, seat and vehicle steps and need offers of a visitor whose needs, lists and seat
# and the seats' node and wait lists come from the input (saves and peers set them).
tolvenar_add_fuzzer(actors_visitors SOURCES ${CMAKE_CURRENT_LIST_DIR}/actors_visitors.cpp
    LIBS tolvenar_actors)
# Shop, satisfaction, mood, leaving and way-cell steps of a visitor whose lists and those of its
# facility come from the input (saves and peers set them).
tolvenar_add_fuzzer(actors_visitor_shop SOURCES ${CMAKE_CURRENT_LIST_DIR}/actors_visitor_shop.cpp
    LIBS tolvenar_controllers)
# Staff updates, work steps, reports and queries of a staff member whose work and skill lists,
# state and jobs come from the input (saves and peers set them).
tolvenar_add_fuzzer(actors_staff SOURCES ${CMAKE_CURRENT_LIST_DIR}/actors_staff.cpp
    LIBS tolvenar_actors)
