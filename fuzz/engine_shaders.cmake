# The binary shader file reader, the NSF shader compiler and the effect file
# reader.
tolvenar_add_fuzzer(shaders_nsb SOURCES ${CMAKE_CURRENT_LIST_DIR}/shaders_nsb.cpp
    LIBS tolvenar_engine_shaders)
tolvenar_add_fuzzer(shaders_nsf SOURCES ${CMAKE_CURRENT_LIST_DIR}/shaders_nsf.cpp
    LIBS tolvenar_engine_shaders)
tolvenar_add_fuzzer(shaders_fx SOURCES ${CMAKE_CURRENT_LIST_DIR}/shaders_fx.cpp
    LIBS tolvenar_engine_shaders)
if(TARGET fuzz_shaders_fx)
    # The effect compiler runs glslang, which has no run-time type information.
    target_compile_options(fuzz_shaders_fx PRIVATE -fno-sanitize=vptr)
endif()
