# Readers of the game application: save games and location files, object
# sets, user profiles and the level lists.
foreach(target parkfile objectset profile levellist)
    tolvenar_add_fuzzer(game_${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_${target}.cpp
        LIBS tolvenar_game)
endforeach()
