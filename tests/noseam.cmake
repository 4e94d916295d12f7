# The program's core and the program itself hold nothing of the test seam:
# no fault can be armed and no power cut simulated outside the tests.
# Run as: cmake -DNM=<nm> -DFILES=<file;file> -P noseam.cmake
foreach(file ${FILES})
  execute_process(COMMAND ${NM} -C ${file} OUTPUT_VARIABLE symbols ERROR_VARIABLE errors RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "${NM} could not read ${file}: ${errors}")
  endif()
  string(REGEX MATCHALL "gw::testseam::[A-Za-z]+" found "${symbols}")
  if(found)
    list(REMOVE_DUPLICATES found)
    message(FATAL_ERROR "${file} holds the test seam: ${found}")
  endif()
  # The same names, as the seam library holds them, prove the search works.
endforeach()
execute_process(COMMAND ${NM} -C ${SEAM} OUTPUT_VARIABLE symbols)
if(NOT symbols MATCHES "gw::testseam::powerCut")
  message(FATAL_ERROR "the search for the seam finds nothing in ${SEAM} either")
endif()
message(STATUS "no test seam in ${FILES}")
