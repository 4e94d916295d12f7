#!/bin/sh
# Builds Garbwright, writes synthetic extracted game data and a game folder
# holding only an empty stand-in MonsterHunterWorld.exe into build/demo/, and
# starts the program with a private settings store pointing at them (your real
# settings are not touched). Run it again for a fresh demo.
set -e
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build
cmake --build build -j2
demo="$PWD/build/demo"
rm -rf "$demo"
mkdir -p "$demo/game" "$demo/config/Garbwright"
# An empty stand-in for the game's program, by which the game folder is recognised.
: > "$demo/game/MonsterHunterWorld.exe"
build/tools/gendata "$demo/extracted" --looks 6 --weapons 3 --parts 3
cp -r build/dist "$demo/app"
QT_QPA_PLATFORM=offscreen build/tools/democards "$demo/app" "$demo/extracted"
cat > "$demo/config/Garbwright/velrond.conf" <<CONF
[General]
MHWFolder="$demo/game"
ExtractedFolder="$demo/extracted"
language=en
CONF
echo "Game folder: $demo/game   Extracted data: $demo/extracted"
XDG_CONFIG_HOME="$demo/config" exec "$demo/app/garbwright"
