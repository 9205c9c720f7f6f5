# The weather's section of save games and level light and fog settings.
tolvenar_add_fuzzer(ai_weather SOURCES ${CMAKE_CURRENT_LIST_DIR}/ai_weather.cpp LIBS tolvenar_ai)
