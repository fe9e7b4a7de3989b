# Builds the examples as a user of the library would and checks what each prints.
#   MODE=install        installs the built project into a scratch prefix, then builds the examples
#                       against it through find_package and, by hand, through pkg-config
#   MODE=subdirectory   builds the examples with the source tree added by add_subdirectory
# Every example's output must equal examples/expected/<name>.txt.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
include(${SOURCE_DIR}/examples/Examples.cmake)

set(sanitize_flags "")
set(sanitize_option "")
if(SANITIZE)
    string(REPLACE ";" "," list "${SANITIZE}")
    set(sanitize_flags "-fsanitize=${list}")
    set(sanitize_option "-DCMAKE_CXX_FLAGS=${sanitize_flags}")
endif()

function(run_checked what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc)
        message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
    endif()
endfunction()

# Runs every example binary found as <directory>/<prefix><name> and compares its output.
function(check_outputs how directory)
    foreach(source IN LISTS KIVMT_EXAMPLES)
        string(REPLACE "/" "_" name ${source})
        execute_process(COMMAND ${directory}/${name} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(rc)
            message(FATAL_ERROR "${how}: ${name} exited with ${rc}:\n${out}\n${err}")
        endif()
        file(READ ${SOURCE_DIR}/examples/expected/${name}.txt expected)
        if(NOT out STREQUAL expected)
            message(FATAL_ERROR "${how}: ${name} printed\n${out}\ninstead of\n${expected}")
        endif()
        message(STATUS "${how}: ${name} ok")
    endforeach()
endfunction()

if(MODE STREQUAL "subdirectory")
    run_checked("configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/build
        -DKIVMEDIATYPES_SOURCE_DIR=${SOURCE_DIR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=Release
        ${sanitize_option})
    run_checked("build" ${CMAKE_COMMAND} --build ${WORK_DIR}/build -j 4)
    check_outputs("add_subdirectory" ${WORK_DIR}/build)
    return()
endif()

set(prefix ${WORK_DIR}/prefix)
run_checked("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

run_checked("find_package configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/build
    -DCMAKE_PREFIX_PATH=${prefix} -DCMAKE_CXX_COMPILER=${CXX_COMPILER} ${sanitize_option})
run_checked("find_package build" ${CMAKE_COMMAND} --build ${WORK_DIR}/build -j 4)
check_outputs("find_package" ${WORK_DIR}/build)

# The same programs compiled by hand with the flags pkg-config gives.
find_program(PKG_CONFIG_EXECUTABLE pkg-config REQUIRED)
file(GLOB_RECURSE pc_file ${prefix}/*/kivmediatypes.pc)
get_filename_component(pc_dir "${pc_file}" DIRECTORY)
set(ENV{PKG_CONFIG_PATH} ${pc_dir})
execute_process(COMMAND ${PKG_CONFIG_EXECUTABLE} --cflags --libs "kivmediatypes >= 1.0"
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE rc)
if(rc)
    message(FATAL_ERROR "pkg-config does not know kivmediatypes >= 1.0: ${rc}")
endif()
separate_arguments(flags UNIX_COMMAND "${flags}")
file(MAKE_DIRECTORY ${WORK_DIR}/pkg-config)
foreach(source IN LISTS KIVMT_EXAMPLES)
    string(REPLACE "/" "_" name ${source})
    run_checked("pkg-config build of ${name}" ${CXX_COMPILER} -std=c++20 ${sanitize_flags}
        ${SOURCE_DIR}/examples/${source}.cpp ${flags} -Wl,-rpath,${pc_dir}/.. -o ${WORK_DIR}/pkg-config/${name})
endforeach()
check_outputs("pkg-config" ${WORK_DIR}/pkg-config)

# The installed tool runs from the prefix without any library path.
run_checked("installed kivmt" ${prefix}/bin/kivmt rate 29.97)
