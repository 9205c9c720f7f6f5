# Shader compile time: the HLSL and assembly pairs of a textured quad.
tolvenar_add_bench(platform_d3dx9 SOURCES ${CMAKE_CURRENT_LIST_DIR}/platform_d3dx9.cpp
    LIBS tolvenar_platform)
