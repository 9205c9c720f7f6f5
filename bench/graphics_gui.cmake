# The GUI renderer's frame on the recording and the GL device, and word wrapping.
tolvenar_add_bench(graphics_gui SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics_gui.cpp LIBS tolvenar_graphics)
