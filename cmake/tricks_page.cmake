# How the tricks work (docs/tricks.md) as a page of HTML, for both hosts' More: the window
# opens it in the user's browser, the web page shows it in a sheet over the game.
# parlour_tricks_page(OUTPUT) writes the page at OUTPUT; PARLOUR_TRICKS_PICTURES lists the
# pictures it shows (paths under docs/, as the page names them).
find_program(PARLOUR_MARKDOWN markdown_py REQUIRED)
set(PARLOUR_TRICKS_MD ${CMAKE_SOURCE_DIR}/docs/tricks.md)
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PARLOUR_TRICKS_MD})
file(STRINGS ${PARLOUR_TRICKS_MD} picture_lines REGEX "!\\[[^]]*\\]\\([^)]+\\.png\\)")
set(PARLOUR_TRICKS_PICTURES)
foreach(line ${picture_lines})
  string(REGEX MATCHALL "!\\[[^]]*\\]\\([^)]+\\.png\\)" refs "${line}")
  foreach(ref ${refs})
    string(REGEX REPLACE "^!\\[[^]]*\\]\\(([^)]+)\\)$" "\\1" path "${ref}")
    list(APPEND PARLOUR_TRICKS_PICTURES ${path})
  endforeach()
endforeach()
list(REMOVE_DUPLICATES PARLOUR_TRICKS_PICTURES)

function(parlour_tricks_page output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -DMARKDOWN=${PARLOUR_MARKDOWN} -DINPUT=${PARLOUR_TRICKS_MD}
            -DTEMPLATE=${CMAKE_SOURCE_DIR}/docs/tricks.html.in -DOUTPUT=${output}
            -P ${CMAKE_SOURCE_DIR}/cmake/markdown_page.cmake
    DEPENDS ${PARLOUR_TRICKS_MD} ${CMAKE_SOURCE_DIR}/docs/tricks.html.in
            ${CMAKE_SOURCE_DIR}/cmake/markdown_page.cmake
    COMMENT "Turning docs/tricks.md into HTML"
    VERBATIM)
endfunction()
