# Writes the site's worker (SITE_DIR/worker.js) from TEMPLATE: the files it keeps for offline use
# (the front page, each edition's page, script, program and manifest, the icons), and a cache name
# made of a hash of those files' contents, so that any change to them gives a new worker and a new
# cache.
#   cmake -DSITE_DIR=out/web -DTEMPLATE=web/worker.js.in -P web/make-worker.cmake
foreach(variable SITE_DIR TEMPLATE)
  if(NOT DEFINED ${variable})
    message(FATAL_ERROR "make-worker: ${variable} is not set")
  endif()
endforeach()

# Every edition is a folder with a served page and its manifest beside it.
file(GLOB manifests RELATIVE "${SITE_DIR}" "${SITE_DIR}/*/manifest.webmanifest")
list(SORT manifests)
set(files index.html)
foreach(manifest ${manifests})
  get_filename_component(edition "${manifest}" DIRECTORY)
  list(APPEND files ${edition}/index.html ${edition}/start.js ${edition}/index.js ${edition}/index.wasm ${edition}/manifest.webmanifest)
endforeach()
# Each page names its scripts with a hash of each, so that no cache of the browser's, however it
# judges the server's headers, can hand a rebuilt page its old script.
foreach(manifest ${manifests})
  get_filename_component(edition "${manifest}" DIRECTORY)
  file(SHA256 "${SITE_DIR}/${edition}/index.js" digest)
  string(SUBSTRING "${digest}" 0 16 digest)
  file(READ "${SITE_DIR}/${edition}/index.html" page)
  string(REGEX REPLACE "src=\"index\\.js(\\?[0-9a-f]*)?\"" "src=\"index.js?${digest}\"" named "${page}")
  file(SHA256 "${SITE_DIR}/${edition}/start.js" start)
  string(SUBSTRING "${start}" 0 16 start)
  string(REGEX REPLACE "src=\"start\\.js(\\?[0-9a-f]*)?\"" "src=\"start.js?${start}\"" named "${named}")
  # The version the page shows, with the first digits of a hash of its script and program: which
  # build runs.
  file(SHA256 "${SITE_DIR}/${edition}/index.wasm" program)
  string(SHA256 build "${digest}${program}")
  string(SUBSTRING "${build}" 0 8 build)
  string(REGEX REPLACE "(<span class=\"version\">ORVELT [0-9.]+)( [(][0-9a-f]+[)])?<" "\\1 (${build})<" named "${named}")
  if(NOT named STREQUAL page)
    file(WRITE "${SITE_DIR}/${edition}/index.html" "${named}")
  endif()
endforeach()
file(GLOB icons RELATIVE "${SITE_DIR}" "${SITE_DIR}/icons/*.png")
list(SORT icons)
list(APPEND files ${icons})
set(digests "")
# A folder's address is its index.html.
set(WORKER_FILES "  './',\n")
foreach(file ${files})
  if(NOT EXISTS "${SITE_DIR}/${file}")
    message(FATAL_ERROR "make-worker: ${SITE_DIR}/${file} is missing")
  endif()
  file(SHA256 "${SITE_DIR}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  # A page is kept under its folder's address, the one every link gives.
  if(file MATCHES "^([^/]+)/index.html$")
    string(APPEND WORKER_FILES "  '${CMAKE_MATCH_1}/',\n")
  elseif(NOT file STREQUAL "index.html")
    string(APPEND WORKER_FILES "  '${file}',\n")
  endif()
endforeach()
string(SHA256 hash "${digests}")
string(SUBSTRING "${hash}" 0 16 hash)
set(WORKER_CACHE "orvelt-site-${hash}")
# Served as written, less the comments on lines of their own: every student's device downloads it.
file(READ "${TEMPLATE}" worker)
string(CONFIGURE "\n${worker}" worker @ONLY)
string(REGEX REPLACE "\n *//[^\n]*" "" worker "${worker}")
string(REGEX REPLACE "^\n" "" worker "${worker}")
file(WRITE "${SITE_DIR}/worker.js" "${worker}")
