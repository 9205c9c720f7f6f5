# Readers of the park economy: its four save-game subtrees and "notice.ini".
foreach(target saves notices)
    tolvenar_add_fuzzer(economy_${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/economy_${target}.cpp
        LIBS tolvenar_economy)
endforeach()
