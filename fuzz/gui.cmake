# The GUI's input dispatch fed with arbitrary event records (replayed
# recordings are outside data).
tolvenar_add_fuzzer(gui_events SOURCES ${CMAKE_CURRENT_LIST_DIR}/gui_events.cpp LIBS tolvenar_gui)
# Layout tables are outside data: every screen is built from one.
tolvenar_add_fuzzer(gui_layout SOURCES ${CMAKE_CURRENT_LIST_DIR}/gui_layout.cpp LIBS tolvenar_gui)
