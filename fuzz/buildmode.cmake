# Rail tool settings read from bytes, laid on a fixed path.
tolvenar_add_fuzzer(buildmode_rail SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildmode_rail.cpp LIBS tolvenar_buildmode)
# Fence and way tool records read from bytes, each laid as a stroke on a fixed path.
tolvenar_add_fuzzer(buildmode_strokes SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildmode_strokes.cpp LIBS tolvenar_buildmode)
if(TARGET fuzz_buildmode_strokes)
    target_include_directories(fuzz_buildmode_strokes PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
