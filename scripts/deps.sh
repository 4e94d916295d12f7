#!/bin/sh
# Installs the Debian/Ubuntu packages Garbwright needs to build and test, only
# those that are missing. Works as root or through sudo; safe to run again.
# Usage: scripts/deps.sh [qt5|qt6|both]   (default qt5)
set -e
which="${1:-qt5}"
pkgs="cmake g++ make libxxhash-dev fiu-utils libarchive-dev libarchive-tools"
case "$which" in
  qt5|both) pkgs="$pkgs qtbase5-dev qttools5-dev qttools5-dev-tools" ;;
esac
case "$which" in
  qt6|both) pkgs="$pkgs qt6-base-dev qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools libgl-dev" ;;
esac
missing=""
for p in $pkgs; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then sudo=""; else sudo="sudo"; fi
echo "Installing:$missing"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
