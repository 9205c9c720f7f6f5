# Readers of sound files: the RIFF/WAVE parser with its streamed reads, and the
# Ogg Vorbis reader with the 5.1 reorder. Seeds come from tools/sound_fixtures.
tolvenar_add_fuzzer(audio_wav SOURCES ${CMAKE_CURRENT_LIST_DIR}/audio_wav.cpp LIBS tolvenar_audio)
tolvenar_add_fuzzer(audio_ogg SOURCES ${CMAKE_CURRENT_LIST_DIR}/audio_ogg.cpp LIBS tolvenar_audio)
