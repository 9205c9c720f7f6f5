# Helpers shared by every area: one static library per src/<area>, one test
# executable per tests/<area>, fuzz targets and benchmarks.

function(tolvenar_setup_sanitizers)
    if(TOLVENAR_SANITIZE)
        set(checks ${TOLVENAR_SANITIZE})
        # GCC leaves float-to-integer overflow out of "undefined"; such casts are faults here.
        if("undefined" IN_LIST checks)
            list(APPEND checks float-cast-overflow)
        endif()
        list(JOIN checks "," san)
        add_compile_options(-fsanitize=${san} -fno-omit-frame-pointer -fno-sanitize-recover=all)
        add_link_options(-fsanitize=${san})
        # The sanitized test build's programs are many and large: they are linked with
        # compressed debug sections and, under AddressSanitizer, position-dependent, since a
        # position-independent one carries a load-time relocation for each of millions of
        # check records (a third of its size). Only link options: objects stay as they were.
        add_link_options(-gz)
        if("address" IN_LIST checks)
            add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-no-pie>)
        endif()
    endif()
    if(TOLVENAR_FUZZ_COVERAGE)
        # Coverage for every library, and its runtime for every program; the fuzz programs
        # add libFuzzer's own main.
        add_compile_options(-fsanitize=fuzzer-no-link)
        add_link_options(-fsanitize=fuzzer-no-link)
    endif()
endfunction()

# Turns "engine/main" into "engine_main".
function(tolvenar_area_id area out)
    string(REPLACE "/" "_" id "${area}")
    set(${out} ${id} PARENT_SCOPE)
endfunction()

function(tolvenar_warnings target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# The standard headers most of src/ includes, precompiled with each area's own headers.
set(TOLVENAR_PCH_STANDARD_HEADERS <algorithm> <array> <cstddef> <cstdint> <cstdio> <deque> <functional>
    <map> <memory> <optional> <set> <span> <string> <string_view> <unordered_map> <utility> <vector>)

# tolvenar_use_area_pch(<target> <area>)
# Under clang, precompiles the standard headers above and every header of src/<area> for the
# area's library: clang spends most of an unoptimised compile parsing, and the fuzz programs
# built on the area parse those headers again (tolvenar_reuse_area_pch). GCC gains nothing
# measurable from precompiled headers here and builds without.
function(tolvenar_use_area_pch target area)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        return()
    endif()
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${area}/*.h)
    target_precompile_headers(${target} PRIVATE ${TOLVENAR_PCH_STANDARD_HEADERS} ${headers})
    # Without its timestamp the header compiles to the same bytes each time, which ccache
    # needs to reuse what was compiled with it.
    target_compile_options(${target} PRIVATE -Xclang -fno-pch-timestamp)
endfunction()

# tolvenar_reuse_area_pch(<program> <libraries...>)
# Compiles a program with the precompiled header of the highest area among the libraries it
# links, when it can: clang refuses a header compiled with other code-generation options, so
# not with libFuzzer's coverage (the programs take more of it than the libraries), and not
# from an area with definitions of its own, which would reach the program's sources through it.
function(tolvenar_reuse_area_pch program)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR TOLVENAR_FUZZ_COVERAGE)
        return()
    endif()
    set(donor "")
    foreach(area IN LISTS TOLVENAR_AREAS)
        tolvenar_area_id(${area} id)
        list(FIND ARGN tolvenar_${id} found)
        if(found GREATER -1)
            set(donor tolvenar_${id})
        endif()
    endforeach()
    if(NOT donor)
        return()
    endif()
    get_target_property(definitions ${donor} COMPILE_DEFINITIONS)
    if(definitions)
        return()
    endif()
    # A shared area's header was compiled for a library (-fPIC), which a program's objects
    # may be too; CMake's own setting for programs (-fPIE) would not match it.
    get_target_property(type ${donor} TYPE)
    if(type STREQUAL "SHARED_LIBRARY")
        target_compile_options(${program} PRIVATE -fPIC)
    endif()
    target_precompile_headers(${program} REUSE_FROM ${donor})
    target_compile_options(${program} PRIVATE -Xclang -fno-pch-timestamp)
endfunction()

# tolvenar_add_area(<area> [DEPS <targets...>] [PUBLIC_LIBS <libs...>])
# Builds every .cpp below src/<area> into the static library tolvenar_<id>.
function(tolvenar_add_area area)
    cmake_parse_arguments(ARG "" "" "DEPS;PUBLIC_LIBS;EXCLUDE" ${ARGN})
    tolvenar_area_id(${area} id)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS
        ${CMAKE_SOURCE_DIR}/src/${area}/*.cpp ${CMAKE_SOURCE_DIR}/src/${area}/*.c)
    foreach(excluded IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${excluded}")
    endforeach()
    # The sanitized test build links well over a hundred programs: shared area libraries keep
    # one copy of each area on disk instead of one in every program.
    if(TOLVENAR_SHARED_AREAS)
        add_library(tolvenar_${id} SHARED ${sources})
    else()
        add_library(tolvenar_${id} STATIC ${sources})
    endif()
    target_include_directories(tolvenar_${id} PUBLIC ${CMAKE_SOURCE_DIR}/src)
    target_link_libraries(tolvenar_${id} PUBLIC ${ARG_DEPS} ${ARG_PUBLIC_LIBS})
    tolvenar_warnings(tolvenar_${id})
    tolvenar_use_area_pch(tolvenar_${id} ${area})
    if(TOLVENAR_UNITY)
        # Every unit parses the standard library and the shared headers again: units of 24
        # sources instead of CMake's 8 take about a quarter less processor time under GCC's
        # sanitizers and a third less under clang, so file-local names in src/ need names
        # of their own.
        set_target_properties(tolvenar_${id} PROPERTIES UNITY_BUILD ON
            UNITY_BUILD_BATCH_SIZE ${TOLVENAR_UNITY_BATCH})
    endif()
endfunction()

# tolvenar_add_tests(<area> [SERVICES] [KEYWORDS] [LIBS <targets...>] [OWN_RUNS <suites...>])
# Builds every .cpp below tests/<area> into <id>_tests and registers the program
# with ctest as one test (one process a program keeps the run short; gtest's own
# output names the failing cases). Tests run with the fixture folder tests/<area>/data as TOLVENAR_TEST_DATA.
# Each suite named in OWN_RUNS (the long soaks) runs as a ctest entry of its own,
# <id>_<suite>, started first, so that ctest spreads the long runs over the processors.
# SERVICES destroys the core services once all tests have run, as the program does;
# KEYWORDS also does so at exit for suites whose keyword handles create services
# before any test runs (a run that only lists the tests tears nothing down).
function(tolvenar_add_tests area)
    cmake_parse_arguments(ARG "SERVICES;KEYWORDS" "" "LIBS;OWN_RUNS" ${ARGN})
    tolvenar_area_id(${area} id)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${area}/*.cpp)
    if(ARG_SERVICES)
        list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/SingletonTeardown.cpp)
    endif()
    if(ARG_KEYWORDS)
        list(APPEND sources ${CMAKE_SOURCE_DIR}/tests/support/KeywordCacheTeardown.cpp)
    endif()
    add_executable(${id}_tests ${sources})
    target_link_libraries(${id}_tests PRIVATE tolvenar_${id} ${ARG_LIBS} GTest::gtest GTest::gtest_main
        GTest::gmock)
    target_include_directories(${id}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_compile_definitions(${id}_tests PRIVATE
        TOLVENAR_TEST_DATA="${CMAKE_SOURCE_DIR}/tests/${area}/data"
        TOLVENAR_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    tolvenar_warnings(${id}_tests)
    if(TOLVENAR_UNITY)
        # Fixtures in anonymous namespaces are fine when each file is its own unit. A unit
        # of up to 32 test files, four times the default: every unit compiles the test
        # framework, the standard library and the fixtures' templates again with sanitizer
        # checks, so one unit of 32 files costs well under half of four units of 8.
        set_target_properties(${id}_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
        target_compile_options(${id}_tests PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
    endif()
    set(environment "TOLVENAR_TEST_DATA=${CMAKE_SOURCE_DIR}/tests/${area}/data")
    set(own_filters)
    foreach(suite IN LISTS ARG_OWN_RUNS)
        add_test(NAME ${id}_${suite} COMMAND ${id}_tests --gtest_filter=${suite}.*)
        set_tests_properties(${id}_${suite} PROPERTIES ENVIRONMENT "${environment}" COST 1000)
        list(APPEND own_filters ${suite}.*)
    endforeach()
    if(own_filters)
        list(JOIN own_filters ":" excluded)
        add_test(NAME ${id}_tests COMMAND ${id}_tests --gtest_filter=-${excluded})
    else()
        add_test(NAME ${id}_tests COMMAND ${id}_tests)
    endif()
    set_tests_properties(${id}_tests PROPERTIES ENVIRONMENT "${environment}")
endfunction()

# tolvenar_add_fuzzer(<name> SOURCES <files...> LIBS <targets...>)
# With TOLVENAR_FUZZ a libFuzzer program; otherwise a plain program linked with the
# corpus runner's main (compiled once for all of them). Either way ctest runs it once
# over every file of fuzz/corpus/<name>.
function(tolvenar_add_fuzzer name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    foreach(lib IN LISTS ARG_LIBS)
        if(NOT TARGET ${lib})
            return() # its area is not part of this build
        endif()
    endforeach()
    add_executable(fuzz_${name} ${ARG_SOURCES})
    add_dependencies(fuzz_programs fuzz_${name})
    target_link_libraries(fuzz_${name} PRIVATE ${ARG_LIBS})
    tolvenar_warnings(fuzz_${name})
    tolvenar_reuse_area_pch(fuzz_${name} ${ARG_LIBS})
    set(replay_only)
    if(TOLVENAR_FUZZ)
        # Without coverage the program still links libFuzzer's main: it replays its seeds
        # in the test run, but would mutate blindly in a campaign.
        if(TOLVENAR_FUZZ_COVERAGE)
            target_compile_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        endif()
        target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
        # No mutation: libFuzzer runs each seed once and stops.
        set(replay_only -runs=0)
    else()
        target_link_libraries(fuzz_${name} PRIVATE tolvenar_fuzz_corpus_runner)
    endif()
    add_test(NAME fuzz_corpus_${name}
        COMMAND fuzz_${name} ${replay_only} ${CMAKE_SOURCE_DIR}/fuzz/corpus/${name})
endfunction()

# tolvenar_add_bench(<name> SOURCES <files...> LIBS <targets...>)
# Linked, each benchmark is a program of its own. Compiled only, it is an interface library
# that hands its sources, libraries and settings to bench_sources (bench/CMakeLists.txt),
# which compiles every benchmark's sources together: the sanitized test build checks that
# they still build without linking dozens more large programs, and in a few units instead
# of one per source. The settings a benchmark adds use ${TOLVENAR_BENCH_SCOPE}.
if(TOLVENAR_BENCH_LINK)
    set(TOLVENAR_BENCH_SCOPE PRIVATE)
else()
    set(TOLVENAR_BENCH_SCOPE INTERFACE)
endif()
function(tolvenar_add_bench name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    foreach(lib IN LISTS ARG_LIBS)
        if(NOT TARGET ${lib})
            return() # its area is not part of this build
        endif()
    endforeach()
    if(TOLVENAR_BENCH_LINK)
        add_executable(bench_${name} ${ARG_SOURCES})
        tolvenar_warnings(bench_${name})
    else()
        add_library(bench_${name} INTERFACE)
        target_sources(bench_${name} INTERFACE ${ARG_SOURCES})
        set_property(GLOBAL APPEND PROPERTY TOLVENAR_BENCHES bench_${name})
    endif()
    # Benchmarks build their scenes with the tests' helpers.
    target_include_directories(bench_${name} ${TOLVENAR_BENCH_SCOPE} ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(bench_${name} ${TOLVENAR_BENCH_SCOPE} ${ARG_LIBS} tolvenar_bench_main)
endfunction()

# tolvenar_add_thread_tests(<area>...)
# Gathers the test files of the areas that hold suites starting threads (suite
# names ending in "Threads") with the helper sources beside them into one
# program, threads_tests, for the ThreadSanitizer run.
function(tolvenar_add_thread_tests)
    set(sources)
    set(libs)
    foreach(area IN LISTS ARGN)
        tolvenar_area_id(${area} id)
        if(NOT TARGET tolvenar_${id})
            continue()
        endif()
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${area}/*.cpp)
        foreach(file IN LISTS files)
            file(STRINGS ${file} threaded REGEX "TEST(_F)?\\([A-Za-z]*Threads,")
            if(threaded)
                list(APPEND sources ${file})
                list(APPEND libs tolvenar_${id})
            endif()
        endforeach()
    endforeach()
    if(NOT sources)
        return()
    endif()
    list(REMOVE_DUPLICATES libs)
    add_executable(threads_tests ${sources} ${CMAKE_SOURCE_DIR}/tests/support/SingletonTeardown.cpp)
    target_include_directories(threads_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
    target_link_libraries(threads_tests PRIVATE ${libs} GTest::gtest GTest::gtest_main)
    tolvenar_warnings(threads_tests)
    # Its dozen test files in two units: each unit compiles the test framework once, and the
    # two share the processors of a small machine.
    if(TOLVENAR_UNITY)
        set_target_properties(threads_tests PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 6)
    endif()
    add_test(NAME threads_tests COMMAND threads_tests --gtest_filter=*Threads.*)
    # Headless audio, and the suppressions of races inside uninstrumented libraries.
    set_tests_properties(threads_tests PROPERTIES ENVIRONMENT
        "ALSOFT_DRIVERS=null;TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/tsan.supp")
endfunction()
