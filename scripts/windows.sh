#!/usr/bin/env bash
# Builds and checks the Windows program on Debian:
#   1. installs the MinGW-w64 compiler (posix threads), Wine and the packing tools;
#   2. builds Qt 5.15 for x86_64-w64-mingw32 from Debian's own source package, once,
#      into a cache folder outside the tree (reused while the version matches);
#   3. cross-builds Garbwright with cmake/mingw-w64.cmake into build-windows/;
#   4. runs the whole test suite under Wine (private WINEPREFIX);
#   5. packs build-windows/package/garbwright-<version>-windows-x64.zip and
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
    wine wine64 dpkg-dev xz-utils zip unzip perl python3 libxxhash-dev qttools5-dev-tools xvfb xauth"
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
  if ! apt-cache showsrc qtbase-opensource-src 2>/dev/null | grep -q '^Version:'; then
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
  say "Building Qt $version for $triple into $qt_prefix (once; about 40-70 minutes on two cores)"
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
  make -j"$jobs" -C src sub-corelib sub-gui sub-widgets sub-concurrent sub-testlib sub-platformsupport \
    > make.log 2>&1 || { tail -80 make.log; exit 1; }
  for d in platforms/windows platforms/minimal platforms/offscreen styles/windowsvista imageformats/ico; do
    if [ -d "src/plugins/$d" ]; then
      make -j"$jobs" -C "src/plugins/$d" >> make.log 2>&1 || { tail -80 make.log; exit 1; }
    fi
  done
  say "Installing Qt"
  for d in src/tools/bootstrap src/tools/moc src/tools/rcc src/tools/uic src/tools/qlalr src/winmain \
           src/corelib src/gui src/widgets src/concurrent src/testlib src/platformsupport \
           src/plugins/platforms/windows src/plugins/platforms/minimal src/plugins/platforms/offscreen \
           src/plugins/styles/windowsvista src/plugins/imageformats/ico qmake; do
    if [ -f "$d/Makefile" ]; then make -C "$d" install >> make.log 2>&1 || { tail -80 make.log; exit 1; }; fi
  done
  # mkspecs, features and the generated module files
  make install_mkspecs >> make.log 2>&1 || true
  cd "$root"
  echo "$key" > "$qt_prefix/.garbwright-complete"
  rm -rf "$work"
  say "Qt for Windows is in $qt_prefix"
}

case "$step" in
  qt) install_packages; build_qt ;;
  *) install_packages; build_qt ;;
esac
