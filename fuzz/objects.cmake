# Readers of the object model: the variables of a game object loaded from XML,
# the object counters of a save game and the view distance factors.
foreach(target variables counters distance)
    tolvenar_add_fuzzer(objects_${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/objects_${target}.cpp
        LIBS tolvenar_objects)
endforeach()
