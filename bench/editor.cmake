# The level editor's live dialogs: the camera editor's object lists over
# 10,000 objects and one tick of the fog dialog.
tolvenar_add_bench(editor SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorDialogsBench.cpp
    LIBS tolvenar_editor)
# The object dialogs: the set editor's lists over 10,000 objects and the
# customizer's attachment candidates over 5,000 records.
tolvenar_add_bench(editor_object_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorObjectDialogsBench.cpp
    LIBS tolvenar_editor)
