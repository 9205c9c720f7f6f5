# The terrain's and the look's sections of level files, and light-set files.
foreach(target environment_terrain_section environment_look_settings environment_light_set)
    tolvenar_add_fuzzer(${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/${target}.cpp
        LIBS tolvenar_environment)
endforeach()
