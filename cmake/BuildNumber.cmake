# Run at every build (cmake -P): writes the header that names the build, and
# rewrites it only when the name changed, so that nothing else recompiles.
# In: OUTPUT (the header), SOURCE_DIR, GIT (the git program, may be empty),
# BUILD (the packager's build number; the commit count when empty).
if(NOT BUILD AND GIT)
  execute_process(COMMAND ${GIT} -C ${SOURCE_DIR} rev-list --count HEAD
    OUTPUT_VARIABLE BUILD OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE failed)
  if(failed)
    set(BUILD "")
  endif()
endif()
set(text "#pragma once\n// Written by the build; empty when it knew no build number.\n#define ORVALIN_BUILD \"${BUILD}\"\n")
set(old "")
if(EXISTS ${OUTPUT})
  file(READ ${OUTPUT} old)
endif()
if(NOT old STREQUAL text)
  file(WRITE ${OUTPUT} "${text}")
endif()
