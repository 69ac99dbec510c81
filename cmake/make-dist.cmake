# Packs the release archive (cmake/dist.cmake runs it): cmake -DNAME= -DOUT= -DBINARY= -DMAN=
# -DSOURCE= [-DLAYOUT=windows] -P make-dist.cmake. The files are packed in name order, each dated
# 1970-01-01: the Linux tarball laid out as `make install` lays it out, or with LAYOUT=windows
# the Windows zip, the program at its top and the references in doc/.

set(stage ${OUT}/${NAME})
file(REMOVE_RECURSE ${stage})
set(references ${SOURCE}/README.md
               ${SOURCE}/docs/annotations.md
               ${SOURCE}/docs/lenient.md
               ${SOURCE}/docs/vestrel-output.schema.json
               ${SOURCE}/docs/summary.schema.json)
if(LAYOUT STREQUAL "windows")
  file(MAKE_DIRECTORY ${stage}/doc)
  file(COPY ${BINARY} DESTINATION ${stage})
  file(COPY ${references} DESTINATION ${stage}/doc)
  set(archive ${NAME}.zip)
  set(format zip)
else()
  file(MAKE_DIRECTORY ${stage}/bin ${stage}/share/man/man1 ${stage}/share/doc/vestrel)
  file(COPY ${BINARY} DESTINATION ${stage}/bin
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                        WORLD_READ WORLD_EXECUTE)
  file(COPY ${MAN} DESTINATION ${stage}/share/man/man1)
  file(COPY ${references} DESTINATION ${stage}/share/doc/vestrel)
  set(archive ${NAME}.tar.gz)
  set(format gnutar)
endif()

file(GLOB_RECURSE entries RELATIVE ${OUT} ${stage}/*)
list(SORT entries)
if(format STREQUAL "zip")
  set(create cf)
else()
  set(create czf)
endif()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E tar ${create} ${archive} --format=${format}
            "--mtime=1970-01-01 00:00:00 UTC" ${entries}
    WORKING_DIRECTORY ${OUT}
    RESULT_VARIABLE failed)
if(failed)
  message(FATAL_ERROR "make-dist: cannot pack ${OUT}/${archive}")
endif()
file(REMOVE_RECURSE ${stage})

file(SHA256 ${OUT}/${archive} sum)
file(WRITE ${OUT}/${archive}.sha256 "${sum}  ${archive}\n")
message(STATUS "${OUT}/${archive}")
message(STATUS "${sum}  ${archive}")
