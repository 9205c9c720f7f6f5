tolvenar_add_bench(actors SOURCES ${CMAKE_CURRENT_LIST_DIR}/ActorsBench.cpp LIBS tolvenar_actors)
