# Debian packages from a Release build: cpack -G DEB in the build directory makes
#   libkivmediatypes3     the two shared libraries (Runtime), with a shlibs file
#   libkivmediatypes-dev  headers, SONAME links, the CMake package and the .pc file (Development)
#   kivmt                 the command-line tool and its manual page kivmt(1) (Tools)
# each with /usr/share/doc/<package>/copyright and changelog.gz (cmake/debian/). The libraries' and
# the tool's dependencies on Debian's packages (libstdc++6, ...) are read from the binaries by
# dpkg-shlibdeps; the development package needs Boost's headers.
set(CPACK_PACKAGE_NAME kivmediatypes)
set(CPACK_PACKAGE_VENDOR kivmediatypes)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "kivmediatypes maintainers <maintainers@kivmediatypes.invalid>" CACHE STRING
    "The Maintainer field of the Debian packages")
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL Runtime Development Tools)

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")

set(_kivmt_runtime_package libkivmediatypes${KIVMT_SOVERSION})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${_kivmt_runtime_package})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
# DEBIAN/shlibs (and the ldconfig trigger): a program built against this version depends on at least it.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)  # only the runtime package holds libraries
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_COMPONENT_RUNTIME_DESCRIPTION "kivmediatypes: media value types for video and audio editing (shared libraries)")

set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libkivmediatypes-dev)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_SECTION libdevel)
set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS "${_kivmt_runtime_package} (= ${PROJECT_VERSION}), libboost-dev (>= 1.74)")
set(CPACK_COMPONENT_DEVELOPMENT_DESCRIPTION "kivmediatypes: headers, CMake package and pkg-config file")

set(CPACK_DEBIAN_TOOLS_PACKAGE_NAME kivmt)
set(CPACK_DEBIAN_TOOLS_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_TOOLS_PACKAGE_DEPENDS "${_kivmt_runtime_package} (= ${PROJECT_VERSION})")
set(CPACK_COMPONENT_TOOLS_DESCRIPTION "kivmt: timecode, rates, pixel formats and audio layouts from the command line")
# kivmt links the package's own libraries: dpkg-shlibdeps finds them in the build tree.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${PROJECT_BINARY_DIR}/kivcore ${PROJECT_BINARY_DIR}/src)

# Every package's documentation directory holds the copyright file and the changelog, gzipped
# without a name or time (gzip -9n) so that the same sources give the same packages.
set(_kivmt_debian ${PROJECT_SOURCE_DIR}/cmake/debian)
file(STRINGS ${_kivmt_debian}/changelog _kivmt_changelog_head LIMIT_COUNT 1)
if(NOT _kivmt_changelog_head MATCHES "^kivmediatypes \\(${PROJECT_VERSION}\\) ")
    message(WARNING "kivmediatypes: cmake/debian/changelog opens with '${_kivmt_changelog_head}', not version "
                    "${PROJECT_VERSION}: add an entry for it")
endif()
set(_kivmt_changelog_gz ${PROJECT_BINARY_DIR}/debian/changelog.gz)
find_program(KIVMT_GZIP gzip)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/debian)
if(KIVMT_GZIP)
    execute_process(COMMAND ${KIVMT_GZIP} -9nc ${_kivmt_debian}/changelog OUTPUT_FILE ${_kivmt_changelog_gz}
        COMMAND_ERROR_IS_FATAL ANY)
else()
    file(ARCHIVE_CREATE OUTPUT ${_kivmt_changelog_gz} PATHS ${_kivmt_debian}/changelog FORMAT raw COMPRESSION GZip
        COMPRESSION_LEVEL 9)
endif()
set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_kivmt_debian}/changelog)
foreach(_kivmt_component Runtime Development Tools)
    string(TOUPPER ${_kivmt_component} _kivmt_upper)
    install(FILES ${_kivmt_debian}/copyright ${_kivmt_changelog_gz}
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/${CPACK_DEBIAN_${_kivmt_upper}_PACKAGE_NAME}
        COMPONENT ${_kivmt_component})
endforeach()

include(CPack)
