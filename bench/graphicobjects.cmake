# The graphic resource registry: the scan of the cast roots and lookups.
tolvenar_add_bench(graphicobjects SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphicobjects.cpp
    LIBS tolvenar_graphicobjects)
