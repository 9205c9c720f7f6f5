# The GUI's input dispatch fed with arbitrary event records (replayed
# recordings are outside data).
tolvenar_add_fuzzer(gui_events SOURCES ${CMAKE_CURRENT_LIST_DIR}/gui_events.cpp LIBS tolvenar_gui)
