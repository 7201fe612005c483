# moc's step of a target is re-run only when a file it already knows changes; a file added
# to the target (found by a glob) would be missed. When the list of a target's files
# differs from the last configuration, forget moc's time stamp so that its step runs again.
function(mirl_autogen_refresh target)
    set(files ${ARGN})
    list(SORT files)
    set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt)
    set(old "")
    if(EXISTS ${list_file})
        file(READ ${list_file} old)
    endif()
    if(NOT old STREQUAL "${files}")
        file(WRITE ${list_file} "${files}")
        file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    endif()
endfunction()
