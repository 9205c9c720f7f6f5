# The object editor's row texts: any text through every variable type's
# write-back, record save and read-back.
tolvenar_add_fuzzer(devtools_row_text SOURCES ${CMAKE_CURRENT_LIST_DIR}/devtools_row_text.cpp
    LIBS tolvenar_devtools)
