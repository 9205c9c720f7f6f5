# Sprite atlases and billboard batches on a recording-device renderer.
tolvenar_add_bench(graphicobjects_sprites SOURCES ${CMAKE_CURRENT_LIST_DIR}/graphicobjects_sprites.cpp
    LIBS tolvenar_graphicobjects)
