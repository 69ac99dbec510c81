# Installation and the Debian package.
#
#   cmake --install build --prefix /some/prefix   the binary, its man page and the references
#   cpack --config build/CPackConfig.cmake        (or `cpack` in the build directory) a .deb of them
#
# Included after every module, since the binary's own install rule stands beside its target
# (app/vestrel/CMakeLists.txt): bin/vestrel under the prefix.

include(GNUInstallDirs)

# The man page, compressed as Debian policy wants it (man reads it so under any prefix).
find_program(VESTREL_GZIP gzip REQUIRED)
set(VESTREL_MAN_DIR ${PROJECT_BINARY_DIR}/man)
add_custom_command(
  OUTPUT ${VESTREL_MAN_DIR}/vestrel.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${VESTREL_MAN_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/docs/vestrel.1 ${VESTREL_MAN_DIR}/vestrel.1
  COMMAND ${VESTREL_GZIP} -9 -n -f ${VESTREL_MAN_DIR}/vestrel.1
  DEPENDS ${PROJECT_SOURCE_DIR}/docs/vestrel.1
  COMMENT "Compressing the man page"
  VERBATIM)
add_custom_target(vestrel_man ALL DEPENDS ${VESTREL_MAN_DIR}/vestrel.1.gz)

install(FILES ${VESTREL_MAN_DIR}/vestrel.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/docs/vestrel-output.schema.json
              ${PROJECT_SOURCE_DIR}/docs/summary.schema.json
              ${PROJECT_SOURCE_DIR}/docs/annotations.md
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# ---- The Debian package ----

set(VESTREL_PACKAGE_MAINTAINER "vestrel developers <vestrel-dev@localhost>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vestrel)
set(CPACK_PACKAGE_VERSION ${VESTREL_PACKAGE_VERSION})
set(CPACK_PACKAGE_CONTACT ${VESTREL_PACKAGE_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Teradata table DDL to JSON table records")
set(CPACK_PACKAGE_DESCRIPTION
    "vestrel reads one Teradata DDL script (CREATE TABLE, COMMENT ON, DATABASE, COLLECT
STATISTICS, and key=value annotations for extraction, export, change-data-capture and
business-rule settings) and prints one JSON array with a record per table, or one error
text listing every problem of the script. The JSON form is published as a JSON Schema.")
# Installed under /usr whatever prefix `cmake --install` uses.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VESTREL_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Dependencies: the packages that hold the shared libraries the binary links, computed by
# dpkg-shlibdeps (dpkg-dev) where it is installed; otherwise those of a Debian 12 build (ICU 72,
# the C++ runtime of g++ 12; the ANTLR runtime is linked statically).
find_program(VESTREL_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VESTREL_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "libc6 (>= 2.34), libgcc-s1 (>= 3.4), libicu72 (>= 72.1~rc-1~), libstdc++6 (>= 12)")
endif()
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "jq")
include(CPack)
