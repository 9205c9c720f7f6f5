# Readers of the game application: user profiles and the level lists.
foreach(target profile levellist)
    tolvenar_add_fuzzer(game_${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_${target}.cpp
        LIBS tolvenar_game)
endforeach()
