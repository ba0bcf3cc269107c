# A folder is a target: these functions take every source file of the folders they are given.

function(belote_sources result)
    list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# belote_library(<name> FOLDERS <folder>... USES <library>...)
function(belote_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;USES")
    belote_sources(sources ${ARG_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_USES})
endfunction()

# belote_program(<name> FOLDERS <folder>... USES <library>...)
function(belote_program name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "FOLDERS;USES")
    belote_sources(sources ${ARG_FOLDERS})
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARG_USES})
endfunction()
