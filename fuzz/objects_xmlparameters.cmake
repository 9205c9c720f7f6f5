# Typed parameter reads of a loaded XML document.
tolvenar_add_fuzzer(objects_xmlparameters
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/objects_xmlparameters.cpp LIBS tolvenar_objects)
