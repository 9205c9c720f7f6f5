# Rail tool settings read from bytes, laid on a fixed path.
tolvenar_add_fuzzer(buildmode_rail SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildmode_rail.cpp LIBS tolvenar_buildmode)
