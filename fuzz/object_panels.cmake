# Every page and the header of both object information panels, in every mode, for an object
# whose variables come from the input (saves and peers set them), and the object lists' sort
# keys over a hundred such objects.
tolvenar_add_fuzzer(object_panels SOURCES ${CMAKE_CURRENT_LIST_DIR}/object_panels.cpp
    LIBS tolvenar_tradescreens)
