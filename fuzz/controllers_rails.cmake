# 100 updates of a rail ride whose track, stations, vehicles and trailers come from the input
# (saves and peers set them).
tolvenar_add_fuzzer(controllers_rails SOURCES ${CMAKE_CURRENT_LIST_DIR}/controllers_rails.cpp
    LIBS tolvenar_controllers)
if(TARGET fuzz_controllers_rails)
    target_include_directories(fuzz_controllers_rails PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
