# The window stand-in's reader of outside files: bitmap splash pictures.
tolvenar_add_fuzzer(window_splash SOURCES ${CMAKE_CURRENT_LIST_DIR}/window_splash.cpp
    LIBS tolvenar_platform)
# Cursor files of the window stand-in: ".cur" icon directories and ".ani"
# RIFF "ACON" forms. Seeds come from tools/cursor_fixtures.
tolvenar_add_fuzzer(cursor_file SOURCES ${CMAKE_CURRENT_LIST_DIR}/cursor_file.cpp
    LIBS tolvenar_platform)
