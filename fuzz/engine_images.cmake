# Image readers: one target per file format, each seeded with that format's
# fixtures. The fixtures come from tools/image_fixtures (see its usage line).
if(TARGET tolvenar_engine_main)
    add_executable(tolvenar_image_fixtures ${CMAKE_SOURCE_DIR}/tools/image_fixtures/ImageFixtures.cpp)
    target_link_libraries(tolvenar_image_fixtures PRIVATE tolvenar_engine_main)
    tolvenar_warnings(tolvenar_image_fixtures)
endif()

foreach(reader tga sgi dds bmp png nif)
    tolvenar_add_fuzzer(engine_images_${reader}
        SOURCES ${CMAKE_CURRENT_LIST_DIR}/engine_images.cpp LIBS tolvenar_engine_main)
    if(TARGET fuzz_engine_images_${reader})
        string(TOUPPER ${reader} upper)
        target_compile_definitions(fuzz_engine_images_${reader} PRIVATE IMAGE_READER_${upper})
    endif()
endforeach()
