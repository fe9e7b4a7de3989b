# Builds the examples as a user of the library would and checks what each prints.
#   MODE=install        installs the built project into a scratch prefix, then builds the examples
#                       against it through find_package and, by hand, through pkg-config
#   MODE=subdirectory   builds the examples with the source tree added by add_subdirectory
# Every example's output must equal examples/expected/<name>.txt. The consumers are built with the
# project's own toolchain (TOOLCHAIN_FILE, or CXX_COMPILER with CXX_FLAGS: the same standard library)
# and run under its EMULATOR for a cross build (Windows: Wine, the prefix's DLLs on WINEPATH).
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
include(${SOURCE_DIR}/examples/Examples.cmake)

set(toolchain_option -DCMAKE_CXX_COMPILER=${CXX_COMPILER} "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}")
if(TOOLCHAIN_FILE)
    set(toolchain_option --toolchain ${TOOLCHAIN_FILE})
endif()
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS}")
# A cross compiler does not see the build machine's Boost: the hand-built consumers name its headers.
if(CROSS_BOOST_INCLUDE_DIR)
    list(APPEND cxx_flags -I${CROSS_BOOST_INCLUDE_DIR})
endif()
separate_arguments(emulator UNIX_COMMAND "${EMULATOR}")
set(exe "${EXE_SUFFIX}")
# A Windows program finds its DLLs beside it or on the PATH (WINEPATH under Wine).
set(runtime_option "")
if(TARGET_WINDOWS)
    set(runtime_option -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${WORK_DIR}/build/bin)
    set(ENV{WINEPATH} "${WORK_DIR}/prefix/bin")
endif()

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
        execute_process(COMMAND ${emulator} ${directory}/${name}${exe} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
        if(rc)
            message(FATAL_ERROR "${how}: ${name} exited with ${rc}:\n${out}\n${err}")
        endif()
        if(TARGET_WINDOWS)
            string(REPLACE "\r\n" "\n" out "${out}")  # a Windows program's text-mode output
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
        -DKIVMEDIATYPES_SOURCE_DIR=${SOURCE_DIR} ${toolchain_option} -DCMAKE_BUILD_TYPE=Release
        ${sanitize_option} ${runtime_option})
    run_checked("build" ${CMAKE_COMMAND} --build ${WORK_DIR}/build -j 4)
    if(TARGET_WINDOWS)
        set(ENV{WINEPATH} "${WORK_DIR}/build/bin")
        check_outputs("add_subdirectory" ${WORK_DIR}/build/bin)
    else()
        check_outputs("add_subdirectory" ${WORK_DIR}/build)
    endif()
    return()
endif()

set(prefix ${WORK_DIR}/prefix)
run_checked("install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})

run_checked("find_package configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/examples -B ${WORK_DIR}/build
    -DCMAKE_PREFIX_PATH=${prefix} ${toolchain_option} ${sanitize_option} ${runtime_option})
run_checked("find_package build" ${CMAKE_COMMAND} --build ${WORK_DIR}/build -j 4)
if(TARGET_WINDOWS)
    check_outputs("find_package" ${WORK_DIR}/build/bin)
else()
    check_outputs("find_package" ${WORK_DIR}/build)
endif()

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
    set(rpath -Wl,-rpath,${pc_dir}/..)
    if(TARGET_WINDOWS)
        set(rpath "")
    endif()
    run_checked("pkg-config build of ${name}" ${CXX_COMPILER} -std=c++20 ${cxx_flags} ${sanitize_flags}
        ${SOURCE_DIR}/examples/${source}.cpp ${flags} ${rpath} -o ${WORK_DIR}/pkg-config/${name}${exe})
endforeach()
check_outputs("pkg-config" ${WORK_DIR}/pkg-config)

# The installed tool runs from the prefix without any library path.
run_checked("installed kivmt" ${emulator} ${prefix}/bin/kivmt${exe} rate 29.97)
