# Emitters whose targets, folders, states, counts, limits and links come from the input (saves
# and peers set them), run for 100 updates.
tolvenar_add_fuzzer(controllers_emitters SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_emitters.cpp
    LIBS tolvenar_controllers)
