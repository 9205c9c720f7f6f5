# Readers of network messages and recorded updates: message creation through the factory for
# every id, the object data block with its entry list, and the terrain cell block.
foreach(target messages objectdata terraincells)
    tolvenar_add_fuzzer(online_${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/online_${target}.cpp
        LIBS tolvenar_online)
endforeach()
