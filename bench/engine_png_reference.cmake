# The PNG reader against libpng on the same file.
find_package(PNG REQUIRED)
tolvenar_add_bench(engine_png_reference SOURCES ${CMAKE_CURRENT_LIST_DIR}/PngReferenceBench.cpp
    LIBS tolvenar_engine_main PNG::PNG)
