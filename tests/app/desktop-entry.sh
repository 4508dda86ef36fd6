#!/bin/sh
# Installs the build given into a fresh prefix and checks its desktop entry:
# the desktop file and the AppStream description pass their validators, both
# speak English and Chinese, and the icon they name is there at every size
# of the hicolor theme and as an SVG file.
# Usage: desktop-entry.sh CMAKE BUILD_FOLDER PREFIX
set -eu
cmake=$1
build=$2
prefix=$3
id=org.spacesandbox.SpaceSandbox

rm -rf "$prefix"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null

desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
desktop-file-validate "$desktop"
appstreamcli validate --no-net "$metainfo"
for key in Name Comment; do
  grep -q "^$key=." "$desktop" || { echo "$desktop has no $key in English"; exit 1; }
  grep -q "^$key\[zh_CN\]=." "$desktop" || { echo "$desktop has no $key in Chinese"; exit 1; }
done
grep -q '<name xml:lang="zh_CN">' "$metainfo" || { echo "$metainfo has no Chinese name"; exit 1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  { echo "$metainfo does not launch $id.desktop"; exit 1; }
grep -q "^Icon=$id$" "$desktop" || { echo "$desktop does not name the icon $id"; exit 1; }

# A PNG's width and height are big-endian at byte 16.
for size in 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
  expected=$(printf '%08x%08x' "$size" "$size")
  found=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
  [ "$found" = "$expected" ] || { echo "$icon is not $size by $size pixels ($found)"; exit 1; }
done
svg=$prefix/share/icons/hicolor/scalable/apps/$id.svg
grep -q '<svg xmlns="http://www.w3.org/2000/svg"' "$svg" || { echo "$svg is no SVG file"; exit 1; }
echo "the desktop entry of $prefix is valid"
