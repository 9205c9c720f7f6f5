# The level editor's files: DS location files (global settings and object
# sections), the colour dialog's colour-settings files and the DS item list files.
foreach(target ds_location colour_settings ds_item_list)
    tolvenar_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp
        LIBS tolvenar_editor)
endforeach()
# The location files' objects are made in a plain park of the tests' support.
if(TARGET fuzz_ds_location)
    target_include_directories(fuzz_ds_location PRIVATE ${CMAKE_SOURCE_DIR}/tests)
endif()
