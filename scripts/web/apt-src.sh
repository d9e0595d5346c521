#!/usr/bin/env bash
# Fetches Debian source packages through a private apt configuration holding deb-src lines
# made from the system's own sources; nothing under /etc is changed.
# Usage: scripts/web/apt-src.sh <work-dir> <package=version>...
set -euo pipefail
work="$1"
shift
conf="$work/apt"
mkdir -p "$conf/state/lists/partial" "$conf/cache/archives/partial"
: >"$conf/sources.list"
# One-line and deb822 source files alike: every 'deb' entry becomes a 'deb-src' one.
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] && sed -n 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >>"$conf/sources.list"
done
: >"$conf/deb-src.sources"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && { sed 's/^Types:.*/Types: deb-src/' "$f"; echo; } >>"$conf/deb-src.sources"
done
mkdir -p "$conf/parts"
cp "$conf/deb-src.sources" "$conf/parts/deb-src.sources"
cat >"$conf/apt.conf" <<CONF
Dir::State "$conf/state";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$conf/cache";
Dir::Etc::sourcelist "$conf/sources.list";
Dir::Etc::sourceparts "$conf/parts";
APT::Get::Download-Only "false";
CONF
export APT_CONFIG="$conf/apt.conf"
apt-get update -q -o Debug::NoLocking=1 >"$work/apt-update.log" 2>&1 ||
  { cat "$work/apt-update.log" >&2; exit 1; }
mkdir -p "$work/src"
cd "$work/src"
for p in "$@"; do
  apt-get source -q --download-only -o Debug::NoLocking=1 "$p" >>"$work/apt-source.log" 2>&1 ||
    { tail -20 "$work/apt-source.log" >&2; exit 1; }
done
