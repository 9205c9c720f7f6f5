# Readers of the game application: user profiles, level lists, save games and
# location files, object sets, game recordings.
foreach(target profile levellist parkfile objectset record)
    tolvenar_add_fuzzer(game_${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/game_${target}.cpp
        LIBS tolvenar_game)
endforeach()
