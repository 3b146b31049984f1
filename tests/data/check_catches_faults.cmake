# The data check fails on a tree with one wrong unit mass, and its message
# names the file, the line and both values.
execute_process(COMMAND ${CMAKE_COMMAND} -E rm -rf ${WORK})
execute_process(COMMAND ${CMAKE_COMMAND} -E copy_directory ${TREE}/DATA ${WORK}/DATA)
# Bar AI, 10 mm (line 3): 0,617 kg/m becomes 0,71.
execute_process(COMMAND ${CMAKE_COMMAND} -E copy ${FIXTURE} ${WORK}/DATA/06ARM/AI_mass.txt)

execute_process(COMMAND ${CHECK} ${WORK} RESULT_VARIABLE status OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
if(status EQUAL 0)
    message(FATAL_ERROR "the check passed a tree with a wrong mass")
endif()
string(FIND "${output}" "\\DATA\\06ARM\\AI_mass.txt line 3: mass 0,71, expected 0,598 to 0,635"
       found)
if(found EQUAL -1)
    message(FATAL_ERROR "the failure does not name the file, line and values:\n${output}")
endif()
