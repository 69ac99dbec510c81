# The Windows build (`make windows`, MinGW-w64): ICU and the ANTLR runtime are the static builds
# of scripts/windows-deps, so ICU's data library is linked explicitly, after the libraries that
# need it, and ICU's headers are told that nothing comes from a DLL.
find_package(ICU 72 REQUIRED COMPONENTS uc i18n data)
set_property(TARGET ICU::i18n APPEND PROPERTY INTERFACE_LINK_LIBRARIES ICU::uc)
set_property(TARGET ICU::uc APPEND PROPERTY INTERFACE_LINK_LIBRARIES ICU::data)
set_property(TARGET ICU::uc APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS U_STATIC_IMPLEMENTATION)

# vestrel.exe is linked statically itself (cmake/mingw-w64.cmake): no second, static binary.
# `make dist` packs its zip (cmake/dist.cmake) into VESTREL_DIST_DIR.
set(VESTREL_STATIC_BINARY OFF)
set(VESTREL_DIST_DIR ${CMAKE_BINARY_DIR}/dist CACHE PATH "Where the dist target writes the Windows zip")

# GoogleTest for the tests that run as Windows programs (the platform module's, under Wine in
# `make test-windows`), from the source that Debian's googletest package installs. Built only
# for those tests.
set(VESTREL_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's source, for tests built for Windows")
if(EXISTS ${VESTREL_GOOGLETEST_SOURCE}/CMakeLists.txt)
  add_subdirectory(${VESTREL_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
endif()
