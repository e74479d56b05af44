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

# Fuzz builds (clang): every library reports its coverage to the fuzzer.
if(VTR_FUZZ)
    add_compile_options(-fsanitize=fuzzer-no-link)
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

find_package(Python3 REQUIRED COMPONENTS Interpreter)

# Gives a library or program its version note (file version, product
# version, translation, string values such as "Types=FFT|2"), read by the
# host without loading the file.
#   vtr_version_note(<target> FILE_VERSION a.b.c.d PRODUCT_VERSION a.b.c.d
#                    [TRANSLATION 040C04E4 ...] [STRINGS "Key=Value" ...])
# Values are written in UTF-8 here and stored as Windows-1252; they may hold
# ";" and "|". An empty value is stored and counts as absent when read.
function(vtr_version_note target)
    # A second note would make the file's declarations ambiguous.
    get_target_property(done ${target} VTR_VERSION_NOTE)
    if(done)
        message(FATAL_ERROR "vtr_version_note: ${target} has a version note already")
    endif()
    set_target_properties(${target} PROPERTIES VTR_VERSION_NOTE ON)
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "EXECUTABLE")
        set(desc "file_type 1\n")
    elseif(kind STREQUAL "SHARED_LIBRARY" OR kind STREQUAL "MODULE_LIBRARY")
        set(desc "file_type 2\n")
    else()
        message(FATAL_ERROR "vtr_version_note: ${target} is neither a program nor a shared library")
    endif()
    # Arguments are walked one by one: cmake_parse_arguments would split
    # values at their semicolons.
    set(mode "")
    set(seen "")
    math(EXPR last "${ARGC} - 1")
    foreach(i RANGE 1 ${last})
        set(arg "${ARGV${i}}")
        if(arg STREQUAL "FILE_VERSION" OR arg STREQUAL "PRODUCT_VERSION"
           OR arg STREQUAL "TRANSLATION" OR arg STREQUAL "STRINGS")
            set(mode ${arg})
            list(APPEND seen ${arg})
        elseif(mode STREQUAL "FILE_VERSION" OR mode STREQUAL "PRODUCT_VERSION")
            if(NOT arg MATCHES "^[0-9]+\\.[0-9]+\\.[0-9]+\\.[0-9]+$")
                message(FATAL_ERROR "vtr_version_note: ${mode} '${arg}' is not a.b.c.d")
            endif()
            string(TOLOWER ${mode} item)
            string(APPEND desc "${item} ${arg}\n")
            set(mode "")
        elseif(mode STREQUAL "TRANSLATION")
            if(NOT arg MATCHES "^[0-9A-Fa-f]+$")
                message(FATAL_ERROR "vtr_version_note: TRANSLATION '${arg}' is not hex")
            endif()
            string(APPEND desc "translation ${arg}\n")
        elseif(mode STREQUAL "STRINGS")
            string(FIND "${arg}" "=" eq)
            if(eq LESS 1)
                message(FATAL_ERROR "vtr_version_note: '${arg}' is not Key=Value")
            endif()
            string(SUBSTRING "${arg}" 0 ${eq} key)
            math(EXPR from "${eq} + 1")
            string(SUBSTRING "${arg}" ${from} -1 value)
            # Hex keeps every byte and character out of the way of CMake and
            # of generator expressions.
            string(HEX "${key}" key)
            string(HEX "${value}" value)
            string(APPEND desc "string ${key} ${value}\n")
        else()
            message(FATAL_ERROR "vtr_version_note: unexpected '${arg}'")
        endif()
    endforeach()
    if(NOT "FILE_VERSION" IN_LIST seen OR NOT "PRODUCT_VERSION" IN_LIST seen)
        message(FATAL_ERROR "vtr_version_note: ${target} needs FILE_VERSION and PRODUCT_VERSION")
    endif()

    set(dir ${CMAKE_CURRENT_BINARY_DIR}/vtr_notes)
    set(description ${dir}/${target}.txt)
    set(out ${dir}/${target}_note.cpp)
    file(GENERATE OUTPUT ${description} CONTENT "${desc}")
    set(script ${CMAKE_SOURCE_DIR}/cmake/vtr_version_note.py)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${Python3_EXECUTABLE} ${script} ${description} ${out}
                       DEPENDS ${description} ${script}
                       COMMENT "Version note of ${target}" VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()

# Compiles a file into a target as a byte table (resources such as the
# sample tournament):
#   vtr_embed_file(<target> SYMBOL <name> FILE <path>)
# The target may then  #include "vtr_embed/<name>.h"  which declares
#   extern const unsigned char <name>[];   (one zero byte after the data)
#   inline constexpr std::uint32_t <name>_size;
function(vtr_embed_file target)
    cmake_parse_arguments(ARG "" "SYMBOL;FILE" "" ${ARGN})
    if(NOT ARG_SYMBOL OR NOT ARG_FILE)
        message(FATAL_ERROR "vtr_embed_file: SYMBOL and FILE are required")
    endif()
    get_filename_component(file ${ARG_FILE} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    set(dir ${CMAKE_CURRENT_BINARY_DIR}/vtr_embed_${target})
    set(header ${dir}/vtr_embed/${ARG_SYMBOL}.h)
    set(body ${dir}/vtr_embed/${ARG_SYMBOL}.cpp)
    set(script ${CMAKE_SOURCE_DIR}/cmake/vtr_embed_file.py)
    file(MAKE_DIRECTORY ${dir}/vtr_embed)
    add_custom_command(OUTPUT ${header} ${body}
                       COMMAND ${Python3_EXECUTABLE} ${script} ${ARG_SYMBOL} ${file} ${header} ${body}
                       DEPENDS ${file} ${script}
                       COMMENT "Embedding ${ARG_FILE} as ${ARG_SYMBOL}" VERBATIM)
    target_sources(${target} PRIVATE ${header} ${body})
    target_include_directories(${target} PRIVATE ${dir})
endfunction()

# GCC gives the function-local statics of library templates (the tables of
# std::to_chars) "unique" binding, which makes a library impossible to
# unload; plug-ins that are loaded for one call and freed must not have it.
function(vtr_plugin_unloadable target)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-fno-gnu-unique>)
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
    vtr_plugin_unloadable(${name})
    if(NOT VTR_SANITIZE)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()

# Ranking-type plug-ins register themselves so that the conformance suite
# runs against every one the tree builds.
function(vtr_register_ranking_type target)
    set_property(GLOBAL APPEND PROPERTY VTR_RANKING_TYPES ${target})
endfunction()

# The sample tournament of a ranking-type plug-in (resource "VTR" 54), made
# at build time by the tournament file's own writer with the plug-in's own
# types, and compiled into the plug-in as <symbol>:
#   vtr_tournoi_exemple(<plugin> SYMBOL <name> TYPE <name> VERSION <n>
#                       SOURCES <the plug-in's factory> LIBS <its libraries>
#                       [DEFINITIONS <what the factory is compiled with>])
function(vtr_tournoi_exemple plugin)
    cmake_parse_arguments(ARG "" "SYMBOL;TYPE;VERSION" "SOURCES;LIBS;DEFINITIONS" ${ARGN})
    set(gen ${plugin}_exemple)
    add_executable(${gen} ${CMAKE_SOURCE_DIR}/types/exemple/genererexemple.cpp
                   ${CMAKE_SOURCE_DIR}/types/exemple/tournoiexemple.cpp ${ARG_SOURCES})
    vtr_target_defaults(${gen})
    target_link_libraries(${gen} PRIVATE vtr_model ${ARG_LIBS})
    if(ARG_DEFINITIONS)
        target_compile_definitions(${gen} PRIVATE ${ARG_DEFINITIONS})
    endif()
    # A build tool: it stays out of the program's folder.
    set_target_properties(${gen} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    # Named after the plug-in: several are built in one folder.
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${plugin}_${ARG_SYMBOL}.vtr)
    set(ini ${CMAKE_SOURCE_DIR}/types/vtrParam.ini)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${CMAKE_COMMAND} -E env VTR_TYPES_PARAM=${ini}
                               $<TARGET_FILE:${gen}> ${out} ${ARG_TYPE} ${ARG_VERSION}
                       DEPENDS ${gen} ${ini}
                       COMMENT "Sample tournament of ${plugin}" VERBATIM)
    vtr_embed_file(${plugin} SYMBOL ${ARG_SYMBOL} FILE ${out})
endfunction()

# Compiles a folder of resource texts (strings, menus, accelerators, dialog
# texts; see resources/fr/) into a target as Windows-1252 tables:
#   vtr_resources(<target> DIR <folder> SYMBOL <name>)
# defines  extern const VtrRessource <name>[];  and  <name>_count.
# A damaged entry stops the build with its file and line.
function(vtr_resources target)
    cmake_parse_arguments(ARG "" "DIR;SYMBOL" "" ${ARGN})
    get_filename_component(dir ${ARG_DIR} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(GLOB inputs CONFIGURE_DEPENDS ${dir}/*.txt)
    set(out ${CMAKE_CURRENT_BINARY_DIR}/${ARG_SYMBOL}.cpp)
    set(script ${CMAKE_SOURCE_DIR}/cmake/vtr_resources.py)
    add_custom_command(OUTPUT ${out}
                       COMMAND ${Python3_EXECUTABLE} ${script} ${dir} ${out} ${ARG_SYMBOL}
                       DEPENDS ${inputs} ${script}
                       COMMENT "Resources of ${dir}" VERBATIM)
    target_sources(${target} PRIVATE ${out})
endfunction()
