# A frame of 10,000 distant objects on the GL device, as models and as billboards.
tolvenar_add_bench(graphicobjects_billboards SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/graphicobjects_billboards.cpp LIBS tolvenar_graphicobjects)
