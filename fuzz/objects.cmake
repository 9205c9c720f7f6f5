# Readers of the object model: the variables of a game object loaded from XML.
tolvenar_add_fuzzer(objects_variables SOURCES ${CMAKE_CURRENT_LIST_DIR}/objects_variables.cpp
    LIBS tolvenar_objects)
