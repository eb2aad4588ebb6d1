# Writes OUT/sw.js from TEMPLATE: the list of the page's files and a cache
# name made from their hash, so each new build replaces the offline copy.
# First the page is told the data package's size, for its progress, and
# the music files it fetches after its first frame.
file(SIZE ${OUT}/index.data data_bytes)
file(READ ${OUT}/index.html page)
string(REPLACE "@DATA_BYTES@" "${data_bytes}" page "${page}")
file(GLOB music RELATIVE ${OUT} ${OUT}/music/*.ogg)
list(TRANSFORM music REPLACE "^music/" "" OUTPUT_VARIABLE music_names)
list(JOIN music_names "," music_list)
string(REPLACE "@MUSIC_FILES@" "${music_list}" page "${page}")
file(WRITE ${OUT}/index.html "${page}")
set(files index.html index.js index.wasm index.data manifest.webmanifest icon-192.png icon-512.png
  icon-maskable-512.png later.js later.data ${music})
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
