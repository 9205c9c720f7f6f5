# The AI weather: one AI tick of the weather and its full weather step.
tolvenar_add_bench(ai_weather SOURCES ${CMAKE_CURRENT_LIST_DIR}/AIWeatherBench.cpp LIBS tolvenar_ai)
