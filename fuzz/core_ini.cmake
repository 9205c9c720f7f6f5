# Readers of the core services' text containers: the "COMP" decoder and ini files.
tolvenar_add_fuzzer(core_comp SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_comp.cpp LIBS tolvenar_core)
tolvenar_add_fuzzer(core_ini SOURCES ${CMAKE_CURRENT_LIST_DIR}/core_ini.cpp LIBS tolvenar_core)
