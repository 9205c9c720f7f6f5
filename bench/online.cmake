tolvenar_add_bench(online SOURCES ${CMAKE_CURRENT_LIST_DIR}/online.cpp LIBS tolvenar_online)
tolvenar_add_bench(online_transport SOURCES ${CMAKE_CURRENT_LIST_DIR}/online_transport.cpp
    LIBS tolvenar_online)
tolvenar_add_bench(online_transfer SOURCES ${CMAKE_CURRENT_LIST_DIR}/online_transfer.cpp
    LIBS tolvenar_online)
tolvenar_add_bench(online_service SOURCES ${CMAKE_CURRENT_LIST_DIR}/online_service.cpp
    LIBS tolvenar_online)
