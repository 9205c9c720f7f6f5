# Quest files: load, save and check.
tolvenar_add_fuzzer(quest_file
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/quest_file.cpp LIBS tolvenar_quest)
