# Portable package: the program folder (program, assets, translations) as an
# archive; on Linux with a .desktop file and an icon beside the program.
if(UNIX AND NOT APPLE)
  install(FILES packaging/garbwright.desktop packaging/garbwright.png DESTINATION .)
endif()

set(CPACK_PACKAGE_NAME "garbwright")
set(CPACK_PACKAGE_VENDOR "Garbwright")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Armor and weapon transmog tool")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_FILE_NAME "garbwright-${PROJECT_VERSION}-${CMAKE_SYSTEM_NAME}-qt${QT_MAJOR}")
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
if(WIN32)
  set(CPACK_GENERATOR "ZIP")
else()
  set(CPACK_GENERATOR "TGZ")
endif()
include(CPack)
