tolvenar_add_bench(app_events SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppEventsBench.cpp LIBS tolvenar_app)
