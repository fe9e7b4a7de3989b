# The parts of the project beyond the library (tests, benchmarks) need packages the library does
# not. Each part's option is ON (the package is required: configuring fails with the Debian package
# to install), OFF, or AUTO (the default at top level: built when its package is found, otherwise
# skipped with one status line). kivmt_optional_part(<option> <package> <Debian package> <what>)
# sets <option>_ENABLED.
macro(kivmt_optional_part inOption inPackage inDebian inWhat)
    string(TOUPPER "${${inOption}}" _kivmt_value)
    set(${inOption}_ENABLED OFF)
    if(_kivmt_value STREQUAL "AUTO")
        find_package(${inPackage} QUIET)
        if(${inPackage}_FOUND)
            set(${inOption}_ENABLED ON)
        else()
            message(STATUS "kivmediatypes: ${inWhat} skipped: ${inPackage} not found "
                           "(Debian: ${inDebian}; -D${inOption}=ON requires it)")
        endif()
    elseif(${inOption})
        find_package(${inPackage} QUIET)
        if(NOT ${inPackage}_FOUND)
            message(FATAL_ERROR "kivmediatypes: ${inOption}=${${inOption}} needs ${inPackage}, which was not "
                                "found: install the Debian package ${inDebian}, or configure with -D${inOption}=OFF")
        endif()
        set(${inOption}_ENABLED ON)
    endif()
endmacro()
