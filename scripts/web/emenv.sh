# Sourced: points emscripten at a private config whose cache is a writable copy of Debian's
# frozen one, so the system libraries it lacks are built on first use and kept.
emroot="${RW_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/runeward-web}"
emver_="$(tr -d '"' </usr/share/emscripten/emscripten-version.txt)"
emcache="$emroot/emcache-$emver_"
if [ ! -f "$emcache/.copied" ]; then
  rm -rf "$emcache"
  mkdir -p "$emroot"
  cp -a /usr/share/emscripten/cache "$emcache"
  touch "$emcache/.copied"
fi
export EM_CONFIG="$emroot/emscripten-$emver_.conf"
sed -e '/^FROZEN_CACHE/d' -e '/^CACHE *=/d' /usr/share/emscripten/.emscripten >"$EM_CONFIG"
printf "\nCACHE = '%s'\nFROZEN_CACHE = False\n" "$emcache" >>"$EM_CONFIG"
# Debian's node finds its JS parser here.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
unset emver_
