tolvenar_add_bench(tradescreens_objectinfo SOURCES ${CMAKE_CURRENT_LIST_DIR}/ObjectInfoBench.cpp
    LIBS tolvenar_tradescreens)
