# "sprites.def" of the sprite repository, read against atlases in a temporary user folder.
tolvenar_add_fuzzer(graphicobjects_sprites SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphicobjects_sprites.cpp
    LIBS tolvenar_graphicobjects)
if(TARGET fuzz_graphicobjects_sprites)
    # The renderer runs on the tests' scripted Direct3D machine.
    target_include_directories(fuzz_graphicobjects_sprites PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
