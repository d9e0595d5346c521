# Sourced by the build scripts. ccache makes rebuilds and later clean clones cheap: paths below
# the clone count as equal and the build directory stays out of the hash, so a fresh clone
# reuses what an earlier one compiled.
CCACHE_LAUNCHER=()
if command -v ccache >/dev/null; then
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  # The desktop, sanitizer, fuzz and browser builds together outgrow ccache's 5 GB default.
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-12G}"
  CCACHE_LAUNCHER=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

# Each library compiles in batches of its files (CMake's unity build): most of a file's compile
# time goes to the standard and SDL headers, so a fresh build takes about half as long.
# RW_UNITY=OFF builds file by file, which rebuilds faster after editing a single file.
UNITY_FLAG=(-DCMAKE_UNITY_BUILD="${RW_UNITY:-ON}")
