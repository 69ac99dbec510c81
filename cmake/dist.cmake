# The release tarball: `cmake --build build --target dist` (`make dist`) writes
#
#   dist/vestrel-VERSION-linux-ARCH.tar.gz          bin/vestrel (static), share/man/man1/vestrel.1.gz,
#                                                   share/doc/vestrel/ (README, references, schema)
#   dist/vestrel-VERSION-linux-ARCH.tar.gz.sha256   its SHA-256 sum, as `sha256sum -c` reads it
#
# in the build folder. Unpacked under a prefix (tar -x --strip-components=1 -C PREFIX) it is laid
# out as `make install` lays it out. Built from the static binary only (cmake/static.cmake).
#
# The Windows build (cmake/windows.cmake) writes instead, into VESTREL_DIST_DIR,
#
#   vestrel-VERSION-windows-x86_64.zip         vestrel.exe (linked statically, as every build of it
#                                               is), doc/ (README, references, schema)
#   vestrel-VERSION-windows-x86_64.zip.sha256  its SHA-256 sum
#
# Beside them the Python wheels, from the same binaries (cmake/wheel.cmake).

if(WIN32)
  set(VESTREL_DIST_NAME vestrel-${VESTREL_PACKAGE_VERSION}-windows-${CMAKE_SYSTEM_PROCESSOR})
  add_custom_target(dist
      COMMAND ${CMAKE_COMMAND}
          -DNAME=${VESTREL_DIST_NAME}
          -DOUT=${VESTREL_DIST_DIR}
          -DBINARY=$<TARGET_FILE:vestrel>
          -DSOURCE=${PROJECT_SOURCE_DIR}
          -DLAYOUT=windows
          -P ${PROJECT_SOURCE_DIR}/cmake/make-dist.cmake
      DEPENDS vestrel
      COMMENT "Packing ${VESTREL_DIST_NAME}.zip"
      VERBATIM)
  vestrel_wheel(vestrel ${VESTREL_DIST_DIR})
  return()
endif()

if(NOT VESTREL_STATIC_BINARY)
  return()
endif()

set(VESTREL_DIST_NAME vestrel-${VESTREL_PACKAGE_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
add_custom_target(dist
    COMMAND ${CMAKE_COMMAND}
        -DNAME=${VESTREL_DIST_NAME}
        -DOUT=${PROJECT_BINARY_DIR}/dist
        -DBINARY=$<TARGET_FILE:vestrel_static>
        -DMAN=${VESTREL_MAN_DIR}/vestrel.1.gz
        -DSOURCE=${PROJECT_SOURCE_DIR}
        -P ${PROJECT_SOURCE_DIR}/cmake/make-dist.cmake
    DEPENDS vestrel_static vestrel_man
    COMMENT "Packing dist/${VESTREL_DIST_NAME}.tar.gz"
    VERBATIM)
vestrel_wheel(vestrel_static ${PROJECT_BINARY_DIR}/dist)
