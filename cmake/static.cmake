# The statically linked vestrel of the release tarball (`make dist`, cmake/dist.cmake): the same
# objects as bin/vestrel, linked with -static, so that ICU with its data, the ANTLR runtime, the
# C++ runtime and the C library are all inside and the binary runs on any x86-64 Linux, even in
# an empty root.
#
# Our libraries link ICU through vestrel::icu_uc and vestrel::icu_i18n: the shared libraries, or,
# for a target whose VESTREL_STATIC_LINK property is set, the static ones. The static common
# library needs the data library (libicudata.a) too, which CMake's ICU module leaves out; with
# shared libraries the loader brings it.

get_filename_component(VESTREL_ICU_LIBDIR "${ICU_UC_LIBRARY}" DIRECTORY)
foreach(part uc i18n data)
  find_library(VESTREL_ICU_${part}_STATIC NAMES libicu${part}.a HINTS ${VESTREL_ICU_LIBDIR})
endforeach()

option(VESTREL_STATIC_BINARY "Also link the statically linked vestrel (static/vestrel) of make dist"
       ON)
if(VESTREL_SANITIZE OR VESTREL_FUZZ OR VESTREL_PGO STREQUAL "generate")
  # Sanitizer and profiling runtimes do not link statically; these builds make no release.
  set(VESTREL_STATIC_BINARY OFF)
elseif(VESTREL_STATIC_BINARY AND
       NOT (VESTREL_ICU_uc_STATIC AND VESTREL_ICU_i18n_STATIC AND VESTREL_ICU_data_STATIC))
  message(STATUS "vestrel: ICU's static libraries are missing (libicu-dev): no static binary")
  set(VESTREL_STATIC_BINARY OFF)
endif()
# Linking it, the linker warns that ICU's dlopen needs the shared libraries of the build's glibc
# at run time: ICU calls it only to load plugins, and Debian's ICU is built without them.

set(VESTREL_LINKS_STATIC "$<BOOL:$<TARGET_PROPERTY:VESTREL_STATIC_LINK>>")
set(VESTREL_LINKS_SHARED "$<NOT:${VESTREL_LINKS_STATIC}>")

add_library(vestrel_icu_uc INTERFACE)
target_include_directories(vestrel_icu_uc SYSTEM INTERFACE ${ICU_INCLUDE_DIRS})
target_link_libraries(vestrel_icu_uc INTERFACE
    "$<${VESTREL_LINKS_SHARED}:ICU::uc>"
    "$<${VESTREL_LINKS_STATIC}:${VESTREL_ICU_uc_STATIC}>"
    "$<${VESTREL_LINKS_STATIC}:${VESTREL_ICU_data_STATIC}>")
add_library(vestrel::icu_uc ALIAS vestrel_icu_uc)

add_library(vestrel_icu_i18n INTERFACE)
target_link_libraries(vestrel_icu_i18n INTERFACE
    "$<${VESTREL_LINKS_SHARED}:ICU::i18n>"
    "$<${VESTREL_LINKS_STATIC}:${VESTREL_ICU_i18n_STATIC}>"
    vestrel_icu_uc)
add_library(vestrel::icu_i18n ALIAS vestrel_icu_i18n)
