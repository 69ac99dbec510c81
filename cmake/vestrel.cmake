# Helpers shared by every module's CMakeLists.txt.

# The strict warning list of our own code; generated code builds without it.
set(VESTREL_WARNINGS -Wall -Wextra -Werror -Wshadow -Wnon-virtual-dtor -Wcast-align
    -Woverloaded-virtual -Wimplicit-fallthrough)

# vestrel_library(NAME SOURCES... [DEPS targets...])
function(vestrel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(ARG_DEPS MATCHES "ICU::")
    # ICU's own targets name the shared libraries, which the static binary cannot link.
    message(FATAL_ERROR "${name}: link ICU as vestrel::icu_uc or vestrel::icu_i18n "
                        "(cmake/static.cmake), not as ${ARG_DEPS}")
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VESTREL_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# vestrel_test(NAME [THREADED] SOURCES... [DEPS targets...]): a GoogleTest binary registered with
# CTest. Tests run from the repository root so fixtures are found by relative path. THREADED: the
# test runs code on more than one thread; `make test-tsan` builds these (the target tsan_tests)
# and runs them under ThreadSanitizer (`ctest -L tsan`).
function(vestrel_test name)
  if(NOT VESTREL_TESTS)
    return()
  endif()
  cmake_parse_arguments(ARG "THREADED" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_compile_options(${name} PRIVATE ${VESTREL_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main Threads::Threads)
  target_compile_definitions(${name} PRIVATE
      VESTREL_SOURCE_DIR="${PROJECT_SOURCE_DIR}" VESTREL_BINARY_DIR="${PROJECT_BINARY_DIR}")
  add_test(NAME ${name} COMMAND ${name} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
  if(ARG_THREADED)
    if(NOT TARGET tsan_tests)
      add_custom_target(tsan_tests)
    endif()
    add_dependencies(tsan_tests ${name})
    set_property(TEST ${name} APPEND PROPERTY LABELS tsan)
  endif()
endfunction()
