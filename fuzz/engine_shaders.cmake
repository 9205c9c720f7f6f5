# The binary shader file reader and the NSF shader compiler.
tolvenar_add_fuzzer(shaders_nsb SOURCES ${CMAKE_CURRENT_LIST_DIR}/shaders_nsb.cpp
    LIBS tolvenar_engine_shaders)
tolvenar_add_fuzzer(shaders_nsf SOURCES ${CMAKE_CURRENT_LIST_DIR}/shaders_nsf.cpp
    LIBS tolvenar_engine_shaders)
