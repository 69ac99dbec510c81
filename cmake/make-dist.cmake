# Packs the release tarball (cmake/dist.cmake runs it): cmake -DNAME= -DOUT= -DBINARY= -DMAN=
# -DSOURCE= -P make-dist.cmake. The files are packed in name order, each dated 1970-01-01.

set(stage ${OUT}/${NAME})
file(REMOVE_RECURSE ${stage})
file(MAKE_DIRECTORY ${stage}/bin ${stage}/share/man/man1 ${stage}/share/doc/vestrel)
file(COPY ${BINARY} DESTINATION ${stage}/bin
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                      WORLD_READ WORLD_EXECUTE)
file(COPY ${MAN} DESTINATION ${stage}/share/man/man1)
file(COPY ${SOURCE}/README.md
          ${SOURCE}/docs/annotations.md
          ${SOURCE}/docs/lenient.md
          ${SOURCE}/docs/vestrel-output.schema.json
     DESTINATION ${stage}/share/doc/vestrel)

file(GLOB_RECURSE entries RELATIVE ${OUT} ${stage}/*)
list(SORT entries)
set(tarball ${NAME}.tar.gz)
execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar czf ${tarball} --format=gnutar "--mtime=1970-01-01 00:00:00 UTC"
            ${entries}
    WORKING_DIRECTORY ${OUT}
    RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "make-dist: cannot pack ${OUT}/${tarball}")
endif()
file(REMOVE_RECURSE ${stage})

file(SHA256 ${OUT}/${tarball} sum)
file(WRITE ${OUT}/${tarball}.sha256 "${sum}  ${tarball}\n")
message(STATUS "${OUT}/${tarball}")
message(STATUS "${sum}  ${tarball}")
