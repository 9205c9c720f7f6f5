# The level editor's files: the global section of DS location files, the
# colour dialog's colour-settings files and the DS item list files.
foreach(target ds_location colour_settings ds_item_list)
    tolvenar_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp
        LIBS tolvenar_editor)
endforeach()
