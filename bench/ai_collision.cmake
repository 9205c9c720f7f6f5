tolvenar_add_bench(ai_collision SOURCES ${CMAKE_CURRENT_LIST_DIR}/CollisionBench.cpp LIBS tolvenar_ai)
