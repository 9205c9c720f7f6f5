# Quest files with the game's creators: load, save, check and run the commands.
tolvenar_add_fuzzer(quest_file
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/quest_file.cpp LIBS tolvenar_game)
# Quest values: datatype keywords, operators and value texts on an object's variables.
tolvenar_add_fuzzer(quest_values
    SOURCES ${CMAKE_CURRENT_LIST_DIR}/quest_values.cpp LIBS tolvenar_quest)
