# Readers of the core services' data files: folder categories, the data type
# table with the record value converters, the text tables and the random
# generator's saved state.
foreach(target folders datatypes language mtrand)
    tolvenar_add_fuzzer(core_${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_${target}.cpp
        LIBS tolvenar_core)
endforeach()
