# Writes OUT/sw.js from TEMPLATE: the list of the page's files and a cache
# name made from their hash, so each new build replaces the offline copy.
# First the page is told the data package's size, for its progress.
file(SIZE ${OUT}/index.data data_bytes)
file(READ ${OUT}/index.html page)
string(REPLACE "@DATA_BYTES@" "${data_bytes}" page "${page}")
file(WRITE ${OUT}/index.html "${page}")
set(files index.html index.js index.wasm index.data manifest.webmanifest icon-192.png icon-512.png
  icon-maskable-512.png)
set(hashes "")
set(list "'./'")
foreach(f ${files})
  file(SHA256 ${OUT}/${f} h)
  string(APPEND hashes ${h})
  string(APPEND list ", './${f}'")
endforeach()
string(SHA256 all "${hashes}")
string(SUBSTRING ${all} 0 16 BUILD_HASH)
set(FILES ${list})
configure_file(${TEMPLATE} ${OUT}/sw.js @ONLY)
