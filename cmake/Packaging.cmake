# Debian packages from a Release build: cpack -G DEB in the build directory makes
#   libkivmediatypes1     the two shared libraries (Runtime)
#   libkivmediatypes-dev  headers, SONAME links, the CMake package and the .pc file (Development)
#   kivmt                 the command-line tool (Tools)
# The libraries' and the tool's dependencies on Debian's packages (libstdc++6,
# ...) are read from the binaries by dpkg-shlibdeps; the development package needs Boost's headers.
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

include(CPack)
