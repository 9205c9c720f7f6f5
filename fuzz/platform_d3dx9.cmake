# Readers of shader code and texture files of the D3DX stand-in: DDS files,
# HLSL source, shader assembly, Direct3D 9 token streams and compiled effects.
foreach(target d3dx9_dds d3dx9_hlsl d3dx9_assembler d3d9_shader_tokens d3dx9_fxo)
    tolvenar_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp LIBS tolvenar_platform)
endforeach()
foreach(target fuzz_d3dx9_hlsl fuzz_d3dx9_fxo)
    if(TARGET ${target})
        # glslang has no run-time type information for the sanitizer's vptr check.
        target_compile_options(${target} PRIVATE -fno-sanitize=vptr)
    endif()
endforeach()
