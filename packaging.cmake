# Portable package: the program folder (program, assets, translations) as an
# archive; on Linux with a .desktop file and an icon beside the program.
if(UNIX AND NOT APPLE)
  install(FILES packaging/garbwright.desktop packaging/garbwright.png DESTINATION .)
endif()

# The Windows package: the program with the Qt and MinGW runtime DLLs it
# loads, the platform, style and image plugins, the assets, the languages and
# the help, in one folder a player unzips anywhere and runs.
if(WIN32 AND CMAKE_CROSSCOMPILING AND GARBWRIGHT_WINDOWS_QT)
  foreach(dll Qt${QT_MAJOR}Core Qt${QT_MAJOR}Gui Qt${QT_MAJOR}Widgets Qt${QT_MAJOR}Concurrent)
    install(FILES ${GARBWRIGHT_WINDOWS_QT}/bin/${dll}.dll DESTINATION .)
  endforeach()
  foreach(dll libstdc++-6 libgcc_s_seh-1 libwinpthread-1)
    find_file(GARBWRIGHT_DLL_${dll} ${dll}.dll PATHS ${GARBWRIGHT_MINGW_RUNTIME_DIRS}
              NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
    if(NOT GARBWRIGHT_DLL_${dll})
      message(FATAL_ERROR "${dll}.dll not found in ${GARBWRIGHT_MINGW_RUNTIME_DIRS}")
    endif()
    install(FILES ${GARBWRIGHT_DLL_${dll}} DESTINATION .)
  endforeach()
  install(FILES ${GARBWRIGHT_WINDOWS_QT}/plugins/platforms/qwindows.dll DESTINATION platforms)
  install(FILES ${GARBWRIGHT_WINDOWS_QT}/plugins/styles/qwindowsvistastyle.dll DESTINATION styles)
  install(FILES ${GARBWRIGHT_WINDOWS_QT}/plugins/imageformats/qjpeg.dll
                ${GARBWRIGHT_WINDOWS_QT}/plugins/imageformats/qico.dll DESTINATION imageformats)
endif()

set(CPACK_PACKAGE_NAME "garbwright")
set(CPACK_PACKAGE_VENDOR "Garbwright")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Armor and weapon transmog tool")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
if(WIN32)
  set(CPACK_PACKAGE_FILE_NAME "garbwright-${PROJECT_VERSION}-windows-x64")
else()
  set(CPACK_PACKAGE_FILE_NAME "garbwright-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-qt${QT_MAJOR}")
endif()
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
if(WIN32)
  set(CPACK_GENERATOR "ZIP")
else()
  set(CPACK_GENERATOR "TGZ")
endif()
include(CPack)
