# One library per layer folder. A layer's headers are reached as "folder/Header.h" through a
# directory of the build tree that holds only that folder, so a source sees the headers of
# its own layer and of the layers it links, and an include that crosses a layer the wrong
# way fails to compile.
function(kestrove_layer target folder)
    set(root "${CMAKE_BINARY_DIR}/layers/${folder}")
    set(link "${root}/${folder}")
    if(NOT EXISTS "${link}")
        file(MAKE_DIRECTORY "${root}")
        file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${link}" SYMBOLIC RESULT failed)
        # Windows makes symbolic links only with developer rights; a junction needs none.
        if(failed AND CMAKE_HOST_WIN32)
            file(TO_NATIVE_PATH "${link}" nativeLink)
            file(TO_NATIVE_PATH "${CMAKE_SOURCE_DIR}/${folder}" nativeFolder)
            execute_process(COMMAND cmd /c mklink /J "${nativeLink}" "${nativeFolder}"
                            RESULT_VARIABLE failed OUTPUT_QUIET)
        endif()
        if(failed)
            message(FATAL_ERROR "cannot link ${link} to ${CMAKE_SOURCE_DIR}/${folder}: ${failed}")
        endif()
    endif()
    target_include_directories(${target} PUBLIC "${root}")
endfunction()
