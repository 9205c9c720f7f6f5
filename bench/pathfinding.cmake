tolvenar_add_bench(pathfinding SOURCES ${CMAKE_SOURCE_DIR}/bench/pathfinding.cpp LIBS tolvenar_platform)
# Recast/Detour is the reference of the path benchmark only; without it the comparison is left out.
find_path(TOLVENAR_RECAST_INCLUDE_DIR recastnavigation/DetourNavMeshQuery.h)
find_library(TOLVENAR_DETOUR_LIBRARY Detour)
find_library(TOLVENAR_RECAST_LIBRARY Recast)
if(TARGET bench_pathfinding AND TOLVENAR_RECAST_INCLUDE_DIR AND TOLVENAR_DETOUR_LIBRARY
   AND TOLVENAR_RECAST_LIBRARY)
    target_sources(bench_pathfinding ${TOLVENAR_BENCH_SCOPE} ${CMAKE_SOURCE_DIR}/bench/pathfinding_detour.cpp)
    target_link_libraries(bench_pathfinding ${TOLVENAR_BENCH_SCOPE} ${TOLVENAR_DETOUR_LIBRARY}
                          ${TOLVENAR_RECAST_LIBRARY})
    message(STATUS "Path benchmark: compared with Recast/Detour")
else()
    message(STATUS "Path benchmark: Recast/Detour not found, comparison left out")
endif()
