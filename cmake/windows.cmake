# The Windows build (`make windows`, MinGW-w64): ICU and the ANTLR runtime are the static builds
# of scripts/windows-deps, so ICU's data library is linked explicitly, after the libraries that
# need it, and ICU's headers are told that nothing comes from a DLL.
find_package(ICU 72 REQUIRED COMPONENTS uc i18n data)
set_property(TARGET ICU::i18n APPEND PROPERTY INTERFACE_LINK_LIBRARIES ICU::uc)
set_property(TARGET ICU::uc APPEND PROPERTY INTERFACE_LINK_LIBRARIES ICU::data)
set_property(TARGET ICU::uc APPEND PROPERTY INTERFACE_COMPILE_DEFINITIONS U_STATIC_IMPLEMENTATION)
