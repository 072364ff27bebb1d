# Turns a Markdown file into a page of HTML with Debian's Python-Markdown (tables, heading
# ids): the converted text goes into the template's @PARLOUR_TRICKS_BODY@.
# Run with -DMARKDOWN=markdown_py -DINPUT=file.md -DTEMPLATE=file.html.in -DOUTPUT=file.html
execute_process(COMMAND ${MARKDOWN} -e utf-8 -o html -x tables -x toc ${INPUT}
                OUTPUT_VARIABLE body ERROR_VARIABLE errors RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR body STREQUAL "")
  message(FATAL_ERROR "parlour: ${MARKDOWN} could not convert ${INPUT}: ${errors}")
endif()
file(READ ${TEMPLATE} text)
string(REPLACE "@PARLOUR_TRICKS_BODY@" "${body}" text "${text}")
file(WRITE ${OUTPUT}.part "${text}")
file(RENAME ${OUTPUT}.part ${OUTPUT})
