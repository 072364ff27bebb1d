# Writes page-files.json: the game's files a first visit fetches, each with its size in bytes,
# in three lists: "start", what the game waits for before its first frame (its script, its
# WebAssembly and the first package), "later", what arrives while the loading screen shows
# (the later package and its table), and "dense", what a dense screen fetches beside the later
# files (the 2x art and its table). A progress display reads it rather than naming files.
# Run with -DPAGE_DIR=... "-DSTART=a;b" "-DLATER=c;d" "-DDENSE=e;f" -DOUTPUT=...
function(entries names out)
  set(items "")
  foreach(f ${names})
    if(NOT EXISTS ${PAGE_DIR}/${f})
      message(FATAL_ERROR "parlour: the page has no ${f}")
    endif()
    file(SIZE ${PAGE_DIR}/${f} bytes)
    list(APPEND items "{\"file\": \"${f}\", \"bytes\": ${bytes}}")
  endforeach()
  list(JOIN items ", " joined)
  set(${out} "[${joined}]" PARENT_SCOPE)
endfunction()
entries("${START}" start)
entries("${LATER}" later)
entries("${DENSE}" dense)
file(WRITE ${OUTPUT} "{\"start\": ${start},\n \"later\": ${later},\n \"dense\": ${dense}}\n")
