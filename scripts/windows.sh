#!/usr/bin/env bash
# Builds and checks the Windows program on Debian:
#   1. installs the MinGW-w64 compiler (posix threads), Wine and the packing tools;
#   2. builds Qt 5.15 for x86_64-w64-mingw32 from Debian's own source package, once,
#      into a cache folder outside the tree (reused while the version matches);
#   3. builds zlib, liblzma and libarchive (static, for reading mod archives) for
#      the same target from Debian's source packages, once, into the cache folder;
#   4. cross-builds Garbwright with cmake/mingw-w64.cmake into build-windows/;
#   5. runs the whole test suite under Wine (private WINEPREFIX);
#   6. packs build-windows/package/garbwright-<version>-windows-x64.zip and
#      smoke-tests it from a folder whose path has a space and a non-ASCII character.
# Exits non-zero if any step fails.
#
# Usage: scripts/windows.sh [all|qt|build|test|package]   (default all)
# Environment: GARBWRIGHT_CACHE   cache folder (default ~/.cache/garbwright)
#              WINDOWS_BUILD_DIR  build folder (default build-windows)
set -euo pipefail
cd "$(dirname "$0")/.."
root="$PWD"
step="${1:-all}"
jobs="${JOBS:-$(nproc)}"
cache="${GARBWRIGHT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/garbwright}"
build="${WINDOWS_BUILD_DIR:-$root/build-windows}"
triple=x86_64-w64-mingw32

say() { printf '\n== %s (%s)\n' "$*" "$(date +%T)"; }

if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi

install_packages() {
  local pkgs="cmake make g++ g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-tools \
    wine wine64 dpkg-dev xz-utils zip unzip perl python3 libxxhash-dev qttools5-dev qttools5-dev-tools xvfb xauth \
    fonts-dejavu-core"
  local missing=""
  for p in $pkgs; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
  done
  if [ -n "$missing" ]; then
    say "Installing:$missing"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
  fi
  # The posix-thread compilers are the ones that give std::thread and std::mutex.
  for t in gcc g++; do
    if [ -x "/usr/bin/$triple-$t-posix" ]; then
      $sudo update-alternatives --set "$triple-$t" "/usr/bin/$triple-$t-posix" >/dev/null 2>&1 || true
    fi
  done
}

# The Qt source comes from Debian's own source package of the Qt the Linux build
# uses; its entry needs a deb-src line for the same suite.
ensure_deb_src() {
  if [ -z "$(apt-cache showsrc qtbase-opensource-src 2>/dev/null | sed -n "s/^Version: //p")" ]; then
    local suite
    suite="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
    say "Adding the deb-src entry for $suite"
    printf 'Types: deb-src\nURIs: http://deb.debian.org/debian\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
      "$suite" | $sudo tee /etc/apt/sources.list.d/garbwright-src.sources >/dev/null
    $sudo apt-get update -qq
  fi
}

qt_version() {
  apt-cache showsrc qtbase-opensource-src | sed -n 's/^Version: \(.*\)/\1/p' | sort -V | tail -1
}

# Only what Garbwright loads: Core, Gui, Widgets, Concurrent and Test, the
# windows and offscreen platform plugins and the Windows styles. Debian's
# tarball leaves out the tablet headers, hence -no-feature-tabletevent.
qt_configure_options="-opensource -confirm-license -xplatform win32-g++ -device-option CROSS_COMPILE=$triple- \
  -release -shared -nomake examples -nomake tests -no-opengl -no-dbus -no-icu -qt-zlib -qt-pcre -qt-libpng \
  -qt-libjpeg -qt-freetype -qt-harfbuzz -no-feature-tabletevent -no-sql-sqlite -no-sql-odbc -no-sql-psql \
  -no-sql-mysql"

build_qt() {
  ensure_deb_src
  local version; version="$(qt_version)"
  [ -n "$version" ] || { echo "windows.sh: no qtbase-opensource-src source package found" >&2; exit 1; }
  local key="$version $qt_configure_options"
  qt_prefix="$cache/qt-${version%%+*}-$triple"
  if [ -f "$qt_prefix/.garbwright-complete" ] && [ "$(cat "$qt_prefix/.garbwright-complete")" = "$key" ]; then
    say "Qt for Windows from the cache: $qt_prefix"
    return
  fi
  say "Building Qt $version for $triple into $qt_prefix (once; about 20 minutes on two free cores)"
  local work="$cache/qt-src"
  rm -rf "$qt_prefix"
  # An interrupted earlier run with the same source and options goes on where it stopped.
  if [ "$(cat "$work/build/.configured" 2>/dev/null)" != "$key" ]; then
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$work" && apt-get source -qq qtbase-opensource-src="$version" >/dev/null)
  fi
  local src; src="$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'qtbase-opensource-src-*' | head -1)"
  mkdir -p "$work/build"
  cd "$work/build"
  if [ "$(cat .configured 2>/dev/null)" != "$key" ]; then
    say "Configuring Qt"
    # shellcheck disable=SC2086
    "$src/configure" -prefix "$qt_prefix" $qt_configure_options > configure.log 2>&1 \
      || { tail -60 configure.log; exit 1; }
    echo "$key" > .configured
  fi
  say "Compiling Qt"
  # The Makefiles below src/ are made on demand; make them all first, then
  # build only the modules and plugins named above.
  make sub-src-qmake_all > make.log 2>&1 || { tail -80 make.log; exit 1; }
  make -j"$jobs" -C src sub-corelib sub-winmain sub-gui sub-widgets sub-concurrent sub-testlib \
    sub-platformsupport sub-3rdparty-libjpeg >> make.log 2>&1 || { tail -80 make.log; exit 1; }
  local plugins="platforms/windows platforms/minimal platforms/offscreen styles/windowsvista imageformats/jpeg
                 imageformats/ico"
  for d in $plugins; do
    make -j"$jobs" -C "src/plugins/$d" >> make.log 2>&1 || { tail -80 make.log; exit 1; }
  done
  say "Installing Qt"
  for d in src/tools/moc src/tools/rcc src/tools/uic src/winmain src/corelib src/gui src/widgets \
           src/concurrent src/testlib src/platformsupport src/platformheaders; do
    make -C "$d" install >> make.log 2>&1 || { tail -80 make.log; exit 1; }
  done
  for d in $plugins; do
    make -C "src/plugins/$d" install >> make.log 2>&1 || { tail -80 make.log; exit 1; }
  done
  # qmake, the mkspecs and the generated module files the CMake packages read
  make sub-qmake-qmake-aux-pro-install_subtargets install_mkspecs >> make.log 2>&1 \
    || { tail -80 make.log; exit 1; }
  cd "$root"
  echo "$key" > "$qt_prefix/.garbwright-complete"
  rm -rf "$work"
  say "Qt for Windows is in $qt_prefix"
}

# libarchive, which reads the mod archives players download, with the two
# compression libraries that zip, 7z and the tar archives need (zlib and
# liblzma), built as static libraries from Debian's source packages into one
# prefix in the cache, once per set of versions. The program then needs no
# DLL of theirs.
source_version() {
  apt-cache showsrc "$1" | sed -n 's/^Version: \(.*\)/\1/p' | sort -V | tail -1
}

build_archive_libs() {
  ensure_deb_src
  local zv xv av
  zv="$(source_version zlib)"; xv="$(source_version xz-utils)"; av="$(source_version libarchive)"
  [ -n "$zv" ] && [ -n "$xv" ] && [ -n "$av" ] \
    || { echo "windows.sh: the zlib, xz-utils or libarchive source package was not found" >&2; exit 1; }
  local key="zlib $zv xz-utils $xv libarchive $av static"
  archive_prefix="$cache/archive-libs-$triple"
  if [ -f "$archive_prefix/.garbwright-complete" ] && [ "$(cat "$archive_prefix/.garbwright-complete")" = "$key" ]; then
    say "libarchive for Windows from the cache: $archive_prefix"
    return
  fi
  say "Building zlib, liblzma and libarchive for $triple into $archive_prefix (once; a few minutes)"
  rm -rf "$archive_prefix"
  local work="$cache/archive-libs-src"
  rm -rf "$work"
  mkdir -p "$work" "$archive_prefix/include" "$archive_prefix/lib"
  (cd "$work" && apt-get source -qq "zlib=$zv" "xz-utils=$xv" "libarchive=$av" >/dev/null 2>&1) \
    || { echo "windows.sh: apt-get source failed for zlib, xz-utils or libarchive" >&2; exit 1; }
  local log="$work/build.log"
  # libarchive asks whether zlib was built for WINAPI calls by running a
  # test program, which a cross-build cannot: it was not (ZLIB_WINAPI=0).
  local toolchain=(-DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DGARBWRIGHT_WINDOWS_QT="$archive_prefix"
                   -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$archive_prefix" -DBUILD_SHARED_LIBS=OFF)

  local zsrc; zsrc="$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'zlib-*' | head -1)"
  # Debian's zlib source has no Windows makefile: its library files are few.
  (cd "$zsrc" && for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
                         inftrees trees uncompr zutil; do
     "$triple-gcc-posix" -O2 -c "$f.c" -o "$f.o" || exit 1
   done && "$triple-ar" rcs "$archive_prefix/lib/libz.a" ./*.o) >> "$log" 2>&1 || { tail -40 "$log"; exit 1; }
  cp "$zsrc/zlib.h" "$zsrc/zconf.h" "$archive_prefix/include/"

  local xsrc; xsrc="$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'xz-utils-*' | head -1)"
  { cmake -S "$xsrc" -B "$work/xz-build" "${toolchain[@]}" && cmake --build "$work/xz-build" -j"$jobs" \
      && cmake --install "$work/xz-build"; } >> "$log" 2>&1 || { tail -60 "$log"; exit 1; }

  local asrc; asrc="$(find "$work" -maxdepth 1 -mindepth 1 -type d -name 'libarchive-*' | head -1)"
  { cmake -S "$asrc" -B "$work/archive-build" "${toolchain[@]}" -DENABLE_TEST=OFF -DENABLE_TAR=OFF \
      -DENABLE_CPIO=OFF -DENABLE_CAT=OFF -DENABLE_OPENSSL=OFF -DENABLE_CNG=OFF -DENABLE_MBEDTLS=OFF \
      -DENABLE_NETTLE=OFF -DENABLE_LIBB2=OFF -DENABLE_LZ4=OFF -DENABLE_LZO=OFF -DENABLE_ZSTD=OFF \
      -DENABLE_BZip2=OFF -DENABLE_LIBXML2=OFF -DENABLE_EXPAT=OFF -DENABLE_PCREPOSIX=OFF -DENABLE_ICONV=OFF \
      -DENABLE_ACL=OFF -DENABLE_XATTR=OFF -DENABLE_ZLIB=ON -DENABLE_LZMA=ON \
      -DZLIB_LIBRARY="$archive_prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$archive_prefix/include" \
      -DZLIB_WINAPI=0 -DZLIB_WINAPI_WITH_LIB="$archive_prefix/lib/libz.a" \
      -DLIBLZMA_LIBRARY="$archive_prefix/lib/liblzma.a" -DLIBLZMA_INCLUDE_DIR="$archive_prefix/include" \
      && cmake --build "$work/archive-build" -j"$jobs" \
      && cmake --install "$work/archive-build"; } >> "$log" 2>&1 || { tail -60 "$log"; exit 1; }
  # The static library is installed as libarchive_static.a; the program's
  # build looks for libarchive.
  if [ -f "$archive_prefix/lib/libarchive_static.a" ]; then
    cp "$archive_prefix/lib/libarchive_static.a" "$archive_prefix/lib/libarchive.a"
  fi
  rm -f "$archive_prefix"/lib/libarchive.dll.a "$archive_prefix"/bin/libarchive*.dll
  [ -f "$archive_prefix/lib/libarchive.a" ] && [ -f "$archive_prefix/include/archive.h" ] \
    || { echo "windows.sh: libarchive was not installed into $archive_prefix" >&2; tail -40 "$log"; exit 1; }
  echo "$key" > "$archive_prefix/.garbwright-complete"
  rm -rf "$work"
  say "libarchive for Windows is in $archive_prefix"
}

# Windows paths of Linux folders, as Wine's drive Z: shows them.
winpath() { printf 'Z:%s' "$(printf '%s' "$1" | tr '/' '\\')"; }

# The emulator CTest and this script run Windows programs through: Wine in a
# private prefix inside the build folder (never the user's ~/.wine), with the
# Qt and MinGW DLLs on its search path.
write_wine_runner() {
  mkdir -p "$build"
  local dlls
  dlls="$(winpath "$qt_prefix/bin");$(winpath "/usr/lib/gcc/$triple/12-posix");$(winpath "/usr/$triple/lib")"
  {
    echo '#!/bin/sh'
    echo '# Runs a Windows program of this build under Wine, in the build'"'"'s own prefix.'
    echo "export WINEPREFIX='$build/wineprefix'"
    echo "export WINEDEBUG=-all"
    echo "export WINEDLLOVERRIDES='mscoree,mshtml=;winemenubuilder.exe=d'"
    echo "export WINEPATH='$dlls'"
    echo "export GARBWRIGHT_WINE_TEST=1"
    # Qt Test on Windows sends its plain report to the debugger channel rather
    # than to a redirected standard output: the tests write it to a file,
    # shown here once they end.
    echo 'case "$(basename "$1")" in'
    echo '  tst_*.exe)'
    echo '    report="$(mktemp)"'
    echo '    wine "$@" -o "Z:$(printf %s "$report" | tr / '"'\\\\'"'),txt"'
    echo '    rc=$?'
    echo '    cat "$report"; rm -f "$report"'
    echo '    exit $rc ;;'
    echo 'esac'
    echo 'exec wine "$@"'
  } > "$build/wine-run.sh"
  chmod +x "$build/wine-run.sh"
  # The offscreen platform the tests use draws with Qt's own font engine,
  # which reads fonts from the Qt prefix: Debian's DejaVu fonts serve.
  if [ ! -e "$qt_prefix/lib/fonts" ]; then
    ln -s /usr/share/fonts/truetype/dejavu "$qt_prefix/lib/fonts"
  fi
  if [ ! -f "$build/wineprefix/system.reg" ]; then
    say "Making the private Wine prefix $build/wineprefix"
    WINEPREFIX="$build/wineprefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d" \
      wineboot -i >/dev/null 2>&1 || true
    WINEPREFIX="$build/wineprefix" wineserver -w || true
    [ -f "$build/wineprefix/system.reg" ] || { echo "windows.sh: could not make the Wine prefix" >&2; exit 1; }
  fi
  # Wine does not hand QT_* variables on to Windows programs, so the offscreen
  # platform the tests run on is set in the prefix's own environment.
  if ! grep -q '"QT_QPA_PLATFORM"="offscreen"' "$build/wineprefix/user.reg"; then
    WINEPREFIX="$build/wineprefix" WINEDEBUG=-all \
      wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /d offscreen /f >/dev/null 2>&1
    WINEPREFIX="$build/wineprefix" wineserver -w || true
  fi
}

build_garbwright() {
  write_wine_runner
  say "Cross-building Garbwright into $build"
  cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" \
    -DGARBWRIGHT_WINDOWS_QT="$qt_prefix" -DGARBWRIGHT_ARCHIVE_PREFIX="$archive_prefix" \
    -DCMAKE_BUILD_TYPE=Release -DGARBWRIGHT_BUILD_BENCH=OFF \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$build/wine-run.sh" >/dev/null
  cmake --build "$build" -j"$jobs"
}

test_garbwright() {
  say "Running the tests under Wine"
  ctest --test-dir "$build" --output-on-failure -j"$jobs"
}

package_garbwright() {
  say "Packing the zip"
  rm -rf "$build/package"
  (cd "$build" && cpack -G ZIP -B "$build/package" --config "$build/CPackConfig.cmake" >/dev/null)
  rm -rf "$build/package/_CPack_Packages"
  local zip_file
  zip_file="$(ls "$build"/package/garbwright-*-windows-x64.zip)"
  say "Smoke test of $zip_file"
  local where="${TMPDIR:-/tmp}/Spiele Ü/gw"
  rm -rf "$where"
  mkdir -p "$where"
  unzip -q "$zip_file" -d "$where"
  local top
  top="$(find "$where" -mindepth 1 -maxdepth 1 -type d | head -1)"
  for f in garbwright.exe Qt5Core.dll Qt5Gui.dll Qt5Widgets.dll Qt5Concurrent.dll libstdc++-6.dll \
           libgcc_s_seh-1.dll libwinpthread-1.dll platforms/qwindows.dll styles/qwindowsvistastyle.dll \
           imageformats/qjpeg.dll languages/translation_en.qm armors/placeholder_armor.png help/armor.html; do
    [ -e "$top/$f" ] || { echo "windows.sh: missing from the zip: $f" >&2; exit 1; }
  done
  if [ ! -d "$top/mods" ] || [ ! -d "$top/weapons" ]; then
    echo "windows.sh: mods/ or weapons/ missing from the zip" >&2
    exit 1
  fi
  # Started from the unzipped folder with no DLL path of ours, on the
  # Windows platform plugin it ships with (under a private X display): it
  # prints the catalogues it shows and exits.
  local out
  out="$(cd "$top" && WINEPREFIX="$build/wineprefix" WINEDEBUG=-all \
        timeout 180 xvfb-run -a -s "-screen 0 1366x768x24" wine ./garbwright.exe -platform windows --print-window 2>&1 \
        | tr -d '\r')" || true
  printf '%s\n' "$out" | grep 'catalogue' || true
  if ! printf '%s\n' "$out" | grep -qx 'armor catalogue: 89' \
     || ! printf '%s\n' "$out" | grep -qx 'weapon catalogue: 330'; then
    printf 'windows.sh: the unzipped program did not print the catalogues:\n%s\n' "$out" >&2
    exit 1
  fi
  say "The zip is $zip_file"
}

# docs/windows.png: the unzipped program's window under Xvfb at 1366x768,
# with a stand-in game folder and extracted folder stored in the registry of
# a private prefix, as a player's first start would leave them.
screenshot() {
  local top
  top="$(find "${TMPDIR:-/tmp}/Spiele Ü/gw" -mindepth 1 -maxdepth 1 -type d | head -1)"
  [ -n "$top" ] || { echo "windows.sh: run 'scripts/windows.sh package' first" >&2; exit 1; }
  local stage="${TMPDIR:-/tmp}/Spiele Ü/shot"
  rm -rf "$stage"
  mkdir -p "$stage/Monster Hunter World" "$stage/chunks/pl" "$stage/chunks/wp"
  : > "$stage/Monster Hunter World/MonsterHunterWorld.exe"
  # A prefix of its own: the tests' prefix must hold no settings of ours.
  local wine_env=(env WINEPREFIX="$build/wineprefix-shot" WINEDEBUG=-all
                  WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
  "${wine_env[@]}" wine reg add 'HKCU\Software\Garbwright\velrond' /v MHWFolder /d "$(winpath "$stage/Monster Hunter World")" /f >/dev/null
  "${wine_env[@]}" wine reg add 'HKCU\Software\Garbwright\velrond' /v ExtractedFolder /d "$(winpath "$stage/chunks")" /f >/dev/null
  "${wine_env[@]}" wine reg add 'HKCU\Software\Garbwright\velrond' /v language /d en /f >/dev/null
  local display=:57
  Xvfb $display -screen 0 1366x768x24 >/dev/null 2>&1 &
  local xvfb=$!
  sleep 2
  (cd "$top" && DISPLAY=$display "${wine_env[@]}" wine ./garbwright.exe -platform windows >/dev/null 2>&1 &)
  sleep "${SHOT_WAIT:-20}"
  DISPLAY=$display import -window root "$root/docs/windows.png"
  "${wine_env[@]}" wineserver -k || true
  kill $xvfb || true
  say "Wrote docs/windows.png"
}

case "$step" in
  qt) install_packages; build_qt ;;
  build) install_packages; build_qt; build_archive_libs; build_garbwright ;;
  test) install_packages; build_qt; build_archive_libs; build_garbwright; test_garbwright ;;
  package) install_packages; build_qt; build_archive_libs; build_garbwright; package_garbwright ;;
  screenshot) install_packages; build_qt; write_wine_runner; screenshot ;;  # needs imagemagick
  all) install_packages; build_qt; build_archive_libs; build_garbwright; test_garbwright; package_garbwright ;;
  *) echo "usage: scripts/windows.sh [all|qt|build|test|package|screenshot]" >&2; exit 2 ;;
esac
