tolvenar_add_fuzzer(core_xml SOURCES ${CMAKE_SOURCE_DIR}/fuzz/core_xml.cpp LIBS tolvenar_core)
