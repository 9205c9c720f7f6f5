# The in-game panels built from arbitrary variants of their layers.
tolvenar_add_fuzzer(panels_layouts SOURCES ${CMAKE_CURRENT_LIST_DIR}/panels_layouts.cpp
    LIBS tolvenar_panels)
# The statistics table's periods and windows over a save's month records, guest book lists and
# series colours from arbitrary bytes.
tolvenar_add_fuzzer(statistics_view SOURCES ${CMAKE_CURRENT_LIST_DIR}/statistics_view.cpp
    LIBS tolvenar_panels)
