# The renderer's compiled-program loader: ".vso"/".pso" bytes through program
# and constant-table creation on a recording device.
tolvenar_add_fuzzer(renderer_programs SOURCES ${CMAKE_CURRENT_LIST_DIR}/renderer_programs.cpp
    LIBS tolvenar_engine_renderer)
if(TARGET fuzz_renderer_programs)
    # The recording renderer of the renderer's tests.
    target_include_directories(fuzz_renderer_programs PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
