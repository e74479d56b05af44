# Shared build rules: warnings, sanitizers and the helpers every folder uses.

set(VTR_WARNINGS -Wall -Wextra)
if(VTR_WERROR)
    list(APPEND VTR_WARNINGS -Werror)
endif()

if(VTR_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()

# Our own code gets the warnings; third-party headers come in as system ones.
function(vtr_target_defaults target)
    target_compile_options(${target} PRIVATE ${VTR_WARNINGS})
    target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# A static library of one folder: every .cpp directly in it (sub-folders excluded).
function(vtr_add_folder_library name)
    cmake_parse_arguments(ARG "" "DIR" "LIBS" ${ARGN})
    if(NOT ARG_DIR)
        set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    file(GLOB hdrs CONFIGURE_DEPENDS ${ARG_DIR}/*.h)
    if(srcs)
        add_library(${name} STATIC ${srcs} ${hdrs})
        vtr_target_defaults(${name})
        target_link_libraries(${name} PUBLIC ${ARG_LIBS})
    else()
        add_library(${name} INTERFACE ${hdrs})
        target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${ARG_LIBS})
    endif()
endfunction()

# A GoogleTest program made of every .cpp of a test folder; each test case
# becomes one CTest test, discovered when CTest runs.
function(vtr_add_gtest name)
    cmake_parse_arguments(ARG "" "DIR" "LIBS;SOURCES" ${ARGN})
    if(NOT ARG_DIR)
        set(ARG_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    endif()
    file(GLOB srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
    add_executable(${name} ${srcs} ${ARG_SOURCES})
    vtr_target_defaults(${name})
    target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gmock GTest::gtest_main)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
                         WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
                         TEST_LIST ${name}_TESTS)
    # The discovery script splits list values, so an environment of two
    # variables is set on the discovered tests by a script of our own run
    # after it.
    set(env_script ${CMAKE_CURRENT_BINARY_DIR}/${name}_environment.cmake)
    file(WRITE ${env_script}
         "if(${name}_TESTS)\n"
         "  set_tests_properties(\${${name}_TESTS} PROPERTIES ENVIRONMENT\n"
         "    \"VTR_BIN_DIR=${VTR_OUTPUT_DIR};VTR_SOURCE_DIR=${CMAKE_SOURCE_DIR}\")\n"
         "endif()\n")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${env_script})
endfunction()

# Gives a library or program its version note (file version, product
# version, translation, string values such as "Types=FFT|2"), read by the
# host without loading the file.
#   vtr_version_note(<target> FILE_VERSION a.b.c.d PRODUCT_VERSION a.b.c.d
#                    [TRANSLATION 040C04E4] [STRINGS "Key=Value" ...])
# Values are written in UTF-8 here and stored as Windows-1252.
function(vtr_version_note target)
    # Filled in with the version note generator.
endfunction()

# A ranking-type or other plug-in: a shared library with the deliverable's
# exact name in the output folder, only its entry points visible.
function(vtr_add_plugin name)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    add_library(${name} SHARED ${ARG_SOURCES})
    vtr_target_defaults(${name})
    set_target_properties(${name} PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden
                          VISIBILITY_INLINES_HIDDEN ON)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
    if(NOT VTR_SANITIZE)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()

# Ranking-type plug-ins register themselves so that the conformance suite
# runs against every one the tree builds.
function(vtr_register_ranking_type target)
    set_property(GLOBAL APPEND PROPERTY VTR_RANKING_TYPES ${target})
endfunction()
