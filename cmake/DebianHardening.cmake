# Debian's hardening flags, as dpkg-buildflags gives them to a package built with
# hardening=+all: fortified memory and string functions, the stack protector, format checks,
# relocations read-only and bound at start (relro, bindnow), and position-independent
# executables. Left out are the flags that choose the optimisation (-O2), the debug information
# and the build paths: the build type chooses those, and none of the flags kept changes how a
# number is computed. Debug builds take none of them (fortifying needs the optimiser).
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags is not installed: building without Debian's hardening flags")
  return()
endif()

function(telvor_debian_flags area result)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
            ${DPKG_BUILDFLAGS} --get ${area}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^-O|^-g|^-f(file|debug|macro)-prefix-map=")
  set(${result} ${flags} PARENT_SCOPE)
endfunction()

telvor_debian_flags(CPPFLAGS hardening_cpp)
telvor_debian_flags(CXXFLAGS hardening_cxx)
telvor_debian_flags(LDFLAGS hardening_ld)
list(JOIN hardening_cpp " " shown_cpp)
list(JOIN hardening_cxx " " shown_cxx)
list(JOIN hardening_ld " " shown_ld)
message(STATUS "Debian's hardening flags: ${shown_cpp} ${shown_cxx} ${shown_ld}")
foreach(flag IN LISTS hardening_cpp hardening_cxx)
  add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
foreach(flag IN LISTS hardening_ld)
  add_link_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
endforeach()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
include(CheckPIESupported)
check_pie_supported()
