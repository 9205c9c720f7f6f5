# Level files and saved games read for the free-play list's summaries (plain
# XML or a "COMP" container), and the credits file of the text folders.
tolvenar_add_fuzzer(screens_level_summary SOURCES ${CMAKE_CURRENT_LIST_DIR}/screens_level_summary.cpp
    LIBS tolvenar_screens)
tolvenar_add_fuzzer(screens_credits SOURCES ${CMAKE_CURRENT_LIST_DIR}/screens_credits.cpp
    LIBS tolvenar_screens)
