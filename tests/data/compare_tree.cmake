# Runs the data tree generator into WORK and fails unless its output equals
# the committed tree EXPECTED byte for byte, with no file more or less.
execute_process(COMMAND ${CMAKE_COMMAND} -E rm -rf ${WORK})
execute_process(COMMAND ${GENERATOR} ${SOURCES} ${WORK} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "the generator failed: ${status}")
endif()

file(GLOB_RECURSE generated RELATIVE ${WORK}/DATA ${WORK}/DATA/*)
file(GLOB_RECURSE committed RELATIVE ${EXPECTED}/DATA ${EXPECTED}/DATA/*)
list(SORT generated)
list(SORT committed)
if(NOT generated STREQUAL committed)
    set(only_generated ${generated})
    list(REMOVE_ITEM only_generated ${committed})
    set(only_committed ${committed})
    list(REMOVE_ITEM only_committed ${generated})
    message(FATAL_ERROR "file lists differ; only generated: ${only_generated}; "
                        "only committed: ${only_committed}")
endif()

foreach(file IN LISTS generated)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK}/DATA/${file}
                            ${EXPECTED}/DATA/${file}
                    RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "DATA/${file} differs from the generator's output; "
                            "rerun tarven_make_data_tree data/sources data and commit")
    endif()
endforeach()
list(LENGTH generated count)
message(STATUS "${count} files equal")
