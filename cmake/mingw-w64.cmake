# Cross-builds the Windows program on Debian with MinGW-w64 (posix threads).
# The Qt for Windows prefix comes from -DGARBWRIGHT_WINDOWS_QT=... or the
# environment variable of the same name (scripts/windows.sh sets both).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(GARBWRIGHT_MINGW_TRIPLE x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${GARBWRIGHT_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GARBWRIGHT_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${GARBWRIGHT_MINGW_TRIPLE}-windres)

if(NOT GARBWRIGHT_WINDOWS_QT AND DEFINED ENV{GARBWRIGHT_WINDOWS_QT})
  set(GARBWRIGHT_WINDOWS_QT "$ENV{GARBWRIGHT_WINDOWS_QT}")
endif()
# try_compile projects read this file again and need the same prefix.
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES GARBWRIGHT_WINDOWS_QT)

set(CMAKE_FIND_ROOT_PATH /usr/${GARBWRIGHT_MINGW_TRIPLE} ${GARBWRIGHT_WINDOWS_QT})
set(CMAKE_PREFIX_PATH ${GARBWRIGHT_WINDOWS_QT})
# Programs (moc, uic, rcc, lrelease) run here; libraries and headers are Windows'.
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The translations are built by the Linux lrelease: .qm files are the same on
# every system, and the Windows Qt is built without the Linguist tools.
if(NOT Qt5LinguistTools_DIR AND EXISTS /usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools)
  set(Qt5LinguistTools_DIR /usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools CACHE PATH "")
endif()

# MinGW's runtime DLLs, which the program and the package need beside it.
set(GARBWRIGHT_MINGW_RUNTIME_DIRS
  /usr/lib/gcc/${GARBWRIGHT_MINGW_TRIPLE}/12-posix
  /usr/${GARBWRIGHT_MINGW_TRIPLE}/lib)
