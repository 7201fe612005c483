# Joins the files of FRAGMENTS (separated by "|") into OUTPUT, each followed by a line break.
string(REPLACE "|" ";" FRAGMENTS "${FRAGMENTS}")
file(WRITE ${OUTPUT}.part "")
foreach(f ${FRAGMENTS})
    file(READ ${f} content)
    file(APPEND ${OUTPUT}.part "${content}\n")
endforeach()
file(RENAME ${OUTPUT}.part ${OUTPUT})
