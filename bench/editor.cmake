# The level editor's live dialogs: the camera editor's object lists over
# 10,000 objects and one tick of the fog dialog.
tolvenar_add_bench(editor SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorDialogsBench.cpp
    LIBS tolvenar_editor)
# The object dialogs: the set editor's lists over 10,000 objects, the
# customizer's attachment candidates over 5,000 records and its preview tick.
tolvenar_add_bench(editor_object_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorObjectDialogsBench.cpp
    LIBS tolvenar_editor)
# The DS location files: saving and loading a park of 2,000 objects.
tolvenar_add_bench(editor_ds SOURCES ${CMAKE_CURRENT_LIST_DIR}/DSLocationBench.cpp
    LIBS tolvenar_editor)
# The way editor while a level's 5,000 decorations are created.
tolvenar_add_bench(editor_ways SOURCES ${CMAKE_CURRENT_LIST_DIR}/WayEditorBench.cpp
    LIBS tolvenar_editor)
