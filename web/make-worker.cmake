# Writes an edition's worker (SERVED_DIR/worker.js) from TEMPLATE: the files it keeps for offline
# use, and a cache name made of the edition and a hash of those files' contents, so that any
# change to them gives a new worker and a new cache.
#   cmake -DEDITION=en -DSERVED_DIR=out/web/en -DTEMPLATE=web/worker.js.in -P web/make-worker.cmake
foreach(variable EDITION SERVED_DIR TEMPLATE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "make-worker: ${variable} is not set")
  endif()
endforeach()

set(files index.html index.js index.wasm manifest.webmanifest)
file(GLOB icons RELATIVE "${SERVED_DIR}" "${SERVED_DIR}/../icons/*.png")
list(SORT icons)
list(APPEND files ${icons})
set(digests "")
set(WORKER_FILES "")
foreach(file ${files})
  if(NOT EXISTS "${SERVED_DIR}/${file}")
    message(FATAL_ERROR "make-worker: ${SERVED_DIR}/${file} is missing")
  endif()
  file(SHA256 "${SERVED_DIR}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND WORKER_FILES "  '${file}',\n")
endforeach()
string(SHA256 hash "${digests}")
string(SUBSTRING "${hash}" 0 16 hash)
set(WORKER_CACHE "orvelt-${EDITION}-${hash}")
set(WORKER_CACHE_PREFIX "orvelt-${EDITION}-")
configure_file("${TEMPLATE}" "${SERVED_DIR}/worker.js" @ONLY)
