# The planning exchange with the companion program, as a library of its
# own for the tests, the fuzz target and the benchmark (the extension
# compiles the same files).
if(NOT TARGET vtr_quilmet)
    set(d ${CMAKE_SOURCE_DIR}/tools/toolbox)
    add_library(vtr_quilmet STATIC ${d}/quilmetlistes.cpp ${d}/quilmettextes.cpp
                ${d}/quilmetecrivain.cpp ${d}/quilmetlecteur.cpp ${d}/quilmetechange.cpp)
    vtr_target_defaults(vtr_quilmet)
    target_link_libraries(vtr_quilmet PUBLIC vtr_xmlwriter vtr_web_common vtr_print_common
                          vtr_platform vtr_plugin_sdk)
endif()
