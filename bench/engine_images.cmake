# Image decoding and conversion speed on 1024 x 1024 images.
tolvenar_add_bench(engine_images SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_images.cpp
    LIBS tolvenar_engine_main)
