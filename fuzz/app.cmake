# Readers of the application frame: event recordings, the version file, the
# options description with the start-up pass, the resolution whitelist with
# the display options' parsers, and the scripts of a scripted player.
foreach(target events version options resolution input_script)
    tolvenar_add_fuzzer(app_${target} SOURCES ${CMAKE_CURRENT_LIST_DIR}/app_${target}.cpp
        LIBS tolvenar_app)
endforeach()
