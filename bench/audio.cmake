tolvenar_add_bench(audio SOURCES ${CMAKE_CURRENT_LIST_DIR}/audio.cpp
    LIBS tolvenar_audio tolvenar_sound_writer)
