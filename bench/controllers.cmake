tolvenar_add_bench(controllers SOURCES ${CMAKE_CURRENT_LIST_DIR}/ControllersBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControllersFacilitiesBench.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ControllersRailBench.cpp
    ${CMAKE_SOURCE_DIR}/tests/controllers/SoakPark.cpp
    ${CMAKE_SOURCE_DIR}/tests/controllers/SoakVisitors.cpp
    ${CMAKE_SOURCE_DIR}/tests/controllers/SoakFacilities.cpp LIBS tolvenar_controllers)
if(TARGET bench_controllers)
    target_include_directories(bench_controllers ${TOLVENAR_BENCH_SCOPE} ${CMAKE_SOURCE_DIR}/tests/controllers
        ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(bench_controllers ${TOLVENAR_BENCH_SCOPE}
        SOAK_RECORDS="${CMAKE_SOURCE_DIR}/tests/controllers/data/records")
endif()
