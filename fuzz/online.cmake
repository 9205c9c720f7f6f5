# Readers of network messages and recorded updates: message creation through the factory for
# every id, the object data block with its entry list, the terrain cell block, and the frames
# of the transport with the login request, network session recordings replayed, and the
# host's account file.
foreach(target messages objectdata terraincells frames recording accounts)
    tolvenar_add_fuzzer(online_${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/online_${target}.cpp
        LIBS tolvenar_online)
endforeach()
