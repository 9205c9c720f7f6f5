# The graphic resource registry (scan and lookups), the graphic object grid
# and animated graphic objects.
tolvenar_add_bench(graphicobjects SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphicobjects.cpp
    LIBS tolvenar_graphicobjects)
