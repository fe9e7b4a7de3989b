# For cross toolchains: Boost's headers (all the library uses of Boost) from the build machine's copy
# (Debian: libboost-dev), seen through a folder that holds nothing else, so that the target never
# sees the build machine's other headers.
set(_kivmt_host_boost "/usr/include/boost")
if(DEFINED ENV{KIVMT_HOST_BOOST})
    set(_kivmt_host_boost "$ENV{KIVMT_HOST_BOOST}")
endif()
set(_kivmt_boost_root "${CMAKE_BINARY_DIR}/host-boost-headers")
if(EXISTS "${_kivmt_host_boost}/version.hpp" AND NOT EXISTS "${_kivmt_boost_root}/boost")
    file(MAKE_DIRECTORY "${_kivmt_boost_root}")
    file(CREATE_LINK "${_kivmt_host_boost}" "${_kivmt_boost_root}/boost" SYMBOLIC)
endif()
set(Boost_INCLUDE_DIR "${_kivmt_boost_root}" CACHE PATH "Boost's headers for the target")
set(Boost_NO_BOOST_CMAKE ON CACHE BOOL "")
set(Boost_NO_SYSTEM_PATHS ON CACHE BOOL "")
