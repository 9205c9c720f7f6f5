tolvenar_add_bench(app_events SOURCES ${CMAKE_CURRENT_LIST_DIR}/AppEventsBench.cpp LIBS tolvenar_app)
tolvenar_add_bench(app_shaders SOURCES ${CMAKE_CURRENT_LIST_DIR}/ShaderDefinesBench.cpp
    LIBS tolvenar_app)
if(TARGET bench_app_shaders)
    add_dependencies(bench_app_shaders fxc)
    target_compile_definitions(bench_app_shaders ${TOLVENAR_BENCH_SCOPE} TOLVENAR_FXC="$<TARGET_FILE:fxc>")
endif()
