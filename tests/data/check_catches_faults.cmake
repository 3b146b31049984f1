# The data check fails on a copy of the tree with one file replaced by a
# faulty FIXTURE, or with the one place FIND of it changed to REPLACE, and its
# output holds the message EXPECTED, which names the file and what is wrong with it.
execute_process(COMMAND ${CMAKE_COMMAND} -E rm -rf ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_directory ${TREE}/DATA ${WORK}/DATA)
if(DEFINED FIND)
    execute_process(COMMAND ${PLANT} ${WORK}/DATA/${REPLACED} ${FIND} ${REPLACE}
                    RESULT_VARIABLE planted)
    if(NOT planted EQUAL 0)
        message(FATAL_ERROR "no fault planted in DATA/${REPLACED}")
    endif()
else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${FIXTURE} ${WORK}/DATA/${REPLACED})
endif()

execute_process(COMMAND ${CHECK} ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with a faulty DATA/${REPLACED}")
endif()
string(FIND "${output}" "${EXPECTED}" found)
if(found EQUAL -1)
    message(FATAL_ERROR "the failure does not say \"${EXPECTED}\":\n${output}")
endif()
