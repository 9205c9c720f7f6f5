# The NIF scene stream reader.
tolvenar_add_fuzzer(nif_stream SOURCES ${CMAKE_CURRENT_LIST_DIR}/nif_stream.cpp
    LIBS tolvenar_engine_main)
