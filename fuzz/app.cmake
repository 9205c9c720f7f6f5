# Readers of the application frame: event recordings and the version file.
tolvenar_add_fuzzer(app_events SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_events.cpp LIBS tolvenar_app)
tolvenar_add_fuzzer(app_version SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_version.cpp LIBS tolvenar_app)
