# The GUI renderer's frame on the recording and the GL device, and word wrapping.
tolvenar_add_bench(graphics SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphics.cpp LIBS tolvenar_graphics)
