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
          armors/placeholder_gloves.png armors/placeholder_faulds.png armors/placeholder_leggings.png
          help/armor.html help/weapons.html help/mods.html help/extracting.html)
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
# Built offscreen from the unpacked folder, the window shows the catalogues
# shipped inside the program: --print-window prints what it shows and exits 0.
file(MAKE_DIRECTORY "${WORK}/config-print")
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen "XDG_CONFIG_HOME=${WORK}/config-print"
                        "HOME=${WORK}" timeout 60 "${top}/garbwright" --print-window
                RESULT_VARIABLE rc OUTPUT_VARIABLE printed ERROR_VARIABLE errors)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "garbwright --print-window failed (exit ${rc}): ${printed}${errors}")
endif()
function(printed_value name out)
  if(NOT printed MATCHES "(^|\n)${name}: ([^\n]*)")
    message(FATAL_ERROR "garbwright --print-window did not print \"${name}\":\n${printed}")
  endif()
  set(${out} "${CMAKE_MATCH_2}" PARENT_SCOPE)
endfunction()
printed_value("window title" title)
printed_value("armor list entries" armorList)
printed_value("worn armor entries" worn)
printed_value("weapon types" weaponTypes)
printed_value("armor catalogue" armors)
printed_value("weapon catalogue" weapons)
if(NOT title STREQUAL "Garbwright")
  message(FATAL_ERROR "window title \"${title}\", expected \"Garbwright\"")
endif()
if(NOT weaponTypes EQUAL 14)
  message(FATAL_ERROR "${weaponTypes} weapon types, expected 14")
endif()
if(armors LESS 80 OR weapons LESS 300)
  message(FATAL_ERROR "catalogues too small: ${armors} armor looks, ${weapons} weapon looks:\n${printed}")
endif()
# No mods in the package: the worn-armor box holds every built-in set and "Custom",
# and the list of playable looks some of them.
math(EXPR wornExpected "${armors} + 1")
if(NOT worn EQUAL wornExpected)
  message(FATAL_ERROR "${worn} worn-armor entries for ${armors} armor looks, expected ${wornExpected}")
endif()
if(armorList LESS 1 OR armorList GREATER armors)
  message(FATAL_ERROR "${armorList} armor list entries for ${armors} armor looks")
endif()
message(STATUS "package unpacked, started and printed: ${printed}")
