# The Python wheel: `cmake --build build --target wheel` (`make wheel`, `make dist`) writes
#
#   dist/vestrel-VERSION-py3-none-manylinux_2_17_x86_64.whl   the package python/vestrel with the
#                                                             static binary (cmake/static.cmake)
#
# in the build folder, and the Windows build (cmake/windows.cmake) writes into VESTREL_DIST_DIR
#
#   vestrel-VERSION-py3-none-win_amd64.whl                    the same package with vestrel.exe
#
# scripts/build-wheel packs them with Python's standard library (no network, no build tool). The
# tests build their own wheel with vestrel_wheel_command (tests/wheel/wheel_test.py).

# Debian's Python, which builds the wheel and, in the tests, the virtual environment it is
# installed into (python3-venv); not another Python that PATH may find first.
set(VESTREL_WHEEL_PYTHON /usr/bin/python3 CACHE FILEPATH
    "The Python that builds the wheel and tests it")

# The wheel's platform tag, or empty where no wheel is made (another processor).
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64)$")
  if(WIN32)
    set(VESTREL_WHEEL_TAG win_amd64)
  elseif(CMAKE_SYSTEM_NAME STREQUAL "Linux")
    set(VESTREL_WHEEL_TAG manylinux_2_17_x86_64)
  endif()
endif()

file(GLOB VESTREL_WHEEL_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/python/vestrel/*.py
     ${PROJECT_SOURCE_DIR}/python/vestrel/py.typed)

# vestrel_wheel_command(VAR PROGRAM TAG OUT): in VAR, the command that packs PROGRAM into the
# wheel of platform TAG in the folder OUT.
function(vestrel_wheel_command var program tag out)
  set(${var} ${VESTREL_WHEEL_PYTHON} ${PROJECT_SOURCE_DIR}/scripts/build-wheel --binary ${program}
      --version ${VESTREL_PACKAGE_VERSION} --tag ${tag} --out ${out} PARENT_SCOPE)
endfunction()

# vestrel_wheel(TARGET OUT): the target `wheel`, the wheel of the program TARGET in OUT.
function(vestrel_wheel target out)
  if(NOT VESTREL_WHEEL_TAG)
    return()
  endif()
  set(wheel ${out}/vestrel-${VESTREL_PACKAGE_VERSION}-py3-none-${VESTREL_WHEEL_TAG}.whl)
  vestrel_wheel_command(pack $<TARGET_FILE:${target}> ${VESTREL_WHEEL_TAG} ${out})
  add_custom_command(OUTPUT ${wheel}
      COMMAND ${pack}
      DEPENDS ${target} ${VESTREL_WHEEL_SOURCES} ${PROJECT_SOURCE_DIR}/scripts/build-wheel
      COMMENT "Packing ${wheel}"
      VERBATIM)
  add_custom_target(wheel DEPENDS ${wheel})
endfunction()
