# Joins the files of FRAGMENTS (a list) into OUTPUT, each followed by a line break.
file(WRITE ${OUTPUT}.part "")
foreach(f ${FRAGMENTS})
    file(READ ${f} content)
    file(APPEND ${OUTPUT}.part "${content}\n")
endforeach()
file(RENAME ${OUTPUT}.part ${OUTPUT})
