# Builds the package, unpacks it into an empty folder and starts the program
# from there on the offscreen platform, with its settings in that folder.
# Arguments: -DBUILD_DIR=... -DCPACK=... -DWORK=...
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/unpacked" "${WORK}/config")
execute_process(COMMAND "${CPACK}" -G TGZ -B "${WORK}/out" --config "${BUILD_DIR}/CPackConfig.cmake"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cpack failed: ${out}")
endif()
file(GLOB archives "${WORK}/out/*.tar.gz")
list(LENGTH archives count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one archive, found: ${archives}")
endif()
file(ARCHIVE_EXTRACT INPUT "${archives}" DESTINATION "${WORK}/unpacked")
file(GLOB top "${WORK}/unpacked/*")
foreach(f garbwright garbwright.desktop garbwright.png languages/translation_en.qm languages/en.png
          armors/placeholder_armor.png armors/placeholder_headgear.png armors/placeholder_body.png
          armors/placeholder_gloves.png armors/placeholder_faulds.png armors/placeholder_leggings.png)
  if(NOT EXISTS "${top}/${f}")
    message(FATAL_ERROR "missing from the package: ${f}")
  endif()
endforeach()
foreach(d mods weapons)
  if(NOT IS_DIRECTORY "${top}/${d}")
    message(FATAL_ERROR "missing folder in the package: ${d}")
  endif()
endforeach()
# Started from the unpacked folder, the program must still be running after a few seconds.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "XDG_CONFIG_HOME=${WORK}/config"
                        "HOME=${WORK}" timeout 4 "${top}/garbwright"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 124)
  message(FATAL_ERROR "the unpacked program ended early (exit ${rc}): ${out}")
endif()
message(STATUS "package unpacked and started: ${archives}")
