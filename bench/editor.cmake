tolvenar_add_bench(editor_dialogs SOURCES ${CMAKE_CURRENT_LIST_DIR}/EditorDialogsBench.cpp
    LIBS tolvenar_editor)
