tolvenar_add_bench(core_xml SOURCES ${CMAKE_SOURCE_DIR}/bench/core_xml.cpp LIBS tolvenar_core)
