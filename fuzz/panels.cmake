# The in-game panels built from arbitrary variants of their layers.
tolvenar_add_fuzzer(panels_layouts SOURCES ${CMAKE_CURRENT_LIST_DIR}/panels_layouts.cpp
    LIBS tolvenar_panels)
