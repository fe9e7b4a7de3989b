# A library-only build as a new user makes it, and the Debian packages made from it:
#  1. configure with GoogleTest and Google Benchmark hidden: the tests and benchmarks are skipped with
#     one status line each (and asking for the tests explicitly fails, naming the package);
#  2. build and install into a scratch prefix: the libraries, headers, packages files and kivmt;
#  3. cpack -G DEB: the runtime, development and kivmt packages with their dependencies;
#  4. unpack them into a scratch root (dpkg-deb -x) and build the README's consumer against it, through
#     find_package and through pkg-config, and run it and the packaged kivmt.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${WORK_DIR})
set(build ${WORK_DIR}/build)
set(hidden -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON
    -DCMAKE_DISABLE_FIND_PACKAGE_pybind11=ON)

function(run_checked what)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    if(rc)
        message(FATAL_ERROR "${what} failed (${rc}):\n${out}\n${err}")
    endif()
    set(output "${out}${err}" PARENT_SCOPE)
endfunction()

function(expect_in what text fragment)
    string(FIND "${text}" "${fragment}" at)
    if(at EQUAL -1)
        message(FATAL_ERROR "${what}: no '${fragment}' in\n${text}")
    endif()
endfunction()

# 1. Configure.
run_checked("library-only configure" ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${build} ${hidden}
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr)
expect_in("configure" "${output}" "kivmediatypes: tests skipped: GTest not found (Debian: libgtest-dev")
expect_in("configure" "${output}" "kivmediatypes: benchmarks skipped: benchmark not found (Debian: libbenchmark-dev")
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/required ${hidden} -DKIVMT_BUILD_TESTS=ON
    -DCMAKE_CXX_COMPILER=${CXX_COMPILER} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc)
    message(FATAL_ERROR "KIVMT_BUILD_TESTS=ON configured without GoogleTest")
endif()
expect_in("KIVMT_BUILD_TESTS=ON without GoogleTest" "${err}" "install the Debian package libgtest-dev")

# 2. Build (warning-free) and install.
run_checked("library-only build" ${CMAKE_COMMAND} --build ${build} -j 4)
if(output MATCHES "warning:")
    message(FATAL_ERROR "the library-only build warns:\n${output}")
endif()
set(prefix ${WORK_DIR}/prefix)
run_checked("install" ${CMAKE_COMMAND} --install ${build} --prefix ${prefix})
foreach(file include/kivmediatypes/kivmediatypes.h include/kivcore/kivcore.h bin/kivmt)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "the install has no ${file}")
    endif()
endforeach()
file(GLOB_RECURSE installed RELATIVE ${prefix} ${prefix}/*)
foreach(fragment libkivmediatypes.so.${SOVERSION} libkivcore.so.${SOVERSION} cmake/kivmediatypes/kivmediatypesConfig.cmake
                 pkgconfig/kivmediatypes.pc)
    expect_in("install" "${installed}" "${fragment}")
endforeach()

# 3. Packages.
execute_process(COMMAND ${CMAKE_CPACK_COMMAND} -G DEB WORKING_DIRECTORY ${build}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(rc)
    message(FATAL_ERROR "cpack -G DEB failed (${rc}):\n${out}\n${err}")
endif()
file(GLOB packages ${build}/*.deb)
set(root ${WORK_DIR}/root)
set(runtime libkivmediatypes${SOVERSION})
foreach(name ${runtime} libkivmediatypes-dev kivmt)
    file(GLOB deb ${build}/${name}_*.deb)
    if(NOT deb)
        message(FATAL_ERROR "cpack made no ${name} package: ${packages}")
    endif()
    run_checked("dpkg-deb -f ${name}" dpkg-deb -f ${deb} Depends)
    set(depends_${name} "${output}")
    run_checked("dpkg-deb -x ${name}" dpkg-deb -x ${deb} ${root})
endforeach()
expect_in("${runtime} Depends" "${depends_${runtime}}" "libstdc++6")
expect_in("libkivmediatypes-dev Depends" "${depends_libkivmediatypes-dev}" "${runtime} (= ")
expect_in("libkivmediatypes-dev Depends" "${depends_libkivmediatypes-dev}" "libboost-dev")
expect_in("kivmt Depends" "${depends_kivmt}" "${runtime} (= ")

# 4. The README's consumer against the unpacked packages.
file(GLOB_RECURSE pc_file ${root}/*/kivmediatypes.pc)
get_filename_component(libdir "${pc_file}" DIRECTORY)
get_filename_component(libdir "${libdir}" DIRECTORY)
set(consumer ${WORK_DIR}/consumer)
file(WRITE ${consumer}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(app LANGUAGES CXX)
find_package(kivmediatypes 1.0 CONFIG REQUIRED)
add_executable(app ${SOURCE_DIR}/examples/tour/time.cpp)
target_link_libraries(app PRIVATE kivmediatypes::kivmediatypes)
")
run_checked("find_package configure" ${CMAKE_COMMAND} -S ${consumer} -B ${consumer}/build
    -DCMAKE_PREFIX_PATH=${root}/usr -DCMAKE_CXX_COMPILER=${CXX_COMPILER})
run_checked("find_package build" ${CMAKE_COMMAND} --build ${consumer}/build)
find_program(PKG_CONFIG_EXECUTABLE pkg-config REQUIRED)
set(ENV{PKG_CONFIG_PATH} ${libdir}/pkgconfig)
run_checked("pkg-config" ${PKG_CONFIG_EXECUTABLE} --cflags --libs kivmediatypes)
separate_arguments(flags UNIX_COMMAND "${output}")
run_checked("pkg-config build" ${CXX_COMPILER} ${SOURCE_DIR}/examples/tour/time.cpp ${flags} -o ${consumer}/app-pkg-config)
file(READ ${SOURCE_DIR}/examples/expected/tour_time.txt expected)
foreach(app ${consumer}/build/app ${consumer}/app-pkg-config)
    run_checked("${app}" ${CMAKE_COMMAND} -E env LD_LIBRARY_PATH=${libdir} ${app})
    if(NOT output STREQUAL expected)
        message(FATAL_ERROR "${app} printed\n${output}\ninstead of\n${expected}")
    endif()
endforeach()
run_checked("packaged kivmt" ${root}/usr/bin/kivmt rate 29.97)
expect_in("packaged kivmt" "${output}" "30000/1001")
message(STATUS "library-only build, install and Debian packages: ok")
