# The planning exchange with the companion program, as libraries of their
# own for the tests, the fuzz target and the benchmark (the extension
# compiles the same files): the exchange itself, Qt-free, and its dialog.
if(NOT TARGET vtr_quilmet)
    set(d ${CMAKE_SOURCE_DIR}/tools/toolbox)
    add_library(vtr_quilmet STATIC ${d}/quilmetlistes.cpp ${d}/quilmettextes.cpp
                ${d}/quilmetecrivain.cpp ${d}/quilmetlecteur.cpp ${d}/quilmetechange.cpp
                ${d}/quilmetdisques.cpp)
    vtr_target_defaults(vtr_quilmet)
    target_link_libraries(vtr_quilmet PUBLIC vtr_xmlwriter vtr_web_common vtr_print_common
                          vtr_platform vtr_plugin_sdk)
    find_package(Qt6 REQUIRED COMPONENTS Widgets)
    add_library(vtr_quilmet_qt STATIC ${d}/quilmetcible.cpp)
    vtr_target_defaults(vtr_quilmet_qt)
    target_link_libraries(vtr_quilmet_qt PUBLIC vtr_quilmet Qt6::Widgets)
endif()
