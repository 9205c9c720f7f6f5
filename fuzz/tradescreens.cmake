# The trade screens' layers are outside data: each screen's set-up and refresh
# on a layout table made from the input.
tolvenar_add_fuzzer(tradescreens_layouts SOURCES ${CMAKE_CURRENT_LIST_DIR}/tradescreens_layouts.cpp
    LIBS tolvenar_tradescreens)
