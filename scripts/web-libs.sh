#!/usr/bin/env bash
# Builds the libraries the browser build links, for wasm, from Debian's source packages, into
# a cache folder outside the repository. Prints the prefix (include/, lib/) on the last line.
# A prefix is reused while its key (the packages' versions, the compiler's version and this
# script) is unchanged; a build cut short leaves no prefix behind.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cache="${DILLY_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/dilly-web}"
jobs="${DILLY_JOBS:-$(nproc)}"
sources=(libsdl2 libsdl2-image libsdl2-mixer freetype harfbuzz fribidi libpng1.6 zlib utf8proc
  libdeflate simdjson libogg libvorbis)

# The versions apt would fetch, without fetching them.
versions="$(for s in "${sources[@]}"; do
  apt-get source --print-uris -qq "$s" | awk '/\.dsc/ {print $2}'
done)"
[ "$(echo "$versions" | grep -c .)" -eq "${#sources[@]}" ] || {
  echo "web-libs: apt has no source package for some of: ${sources[*]} (deb-src missing?)" >&2
  exit 1
}
# The build steps are what follows the "build steps" line; the rest may change freely.
key="$( { echo "$versions"; emcc --version | head -1; sed -n '/^# --- build steps/,$p' "$here/web-libs.sh"; } |
  sha256sum | cut -c1-16)"
prefix="$cache/libs-$key"
mkdir -p "$cache"
# One build at a time: a second run waits, then finds the first one's prefix.
exec 9>"$cache/.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "web-libs: reusing $prefix" >&2
  echo "$prefix"
  exit 0
fi

work="$cache/work-$key"
# A build of this key cut short goes on where it stopped (each step leaves a stamp in its
# work folder); anything of other keys goes.
find "$cache" -maxdepth 1 -name 'work-*' ! -path "$work" -exec rm -rf {} +
[ -d "$work" ] || rm -rf "$prefix"
mkdir -p "$work/src" "$prefix/include" "$prefix/lib"
echo "web-libs: building the wasm libraries into $prefix" >&2
if [ ! -f "$work/done-sources" ]; then
  (cd "$work/src" && apt-get source -qq --download-only "${sources[@]}" >/dev/null 2>&1) || {
    echo "web-libs: apt-get source failed" >&2
    exit 1
  }
  for dsc in "$work"/src/*.dsc; do
    (cd "$work" && dpkg-source -x --no-check "$dsc" >/dev/null)
  done
  touch "$work/done-sources"
fi
srcdir() { find "$work" -maxdepth 1 -type d -name "$1-[0-9]*" | head -1; }
log="$work/build.log"

# --- build steps ---
# One CMake project: configure with emcmake, build, install into the prefix.
cm() {
  local name="$1" dir="$2"
  shift 2
  [ -f "$work/done-$name" ] && return 0
  echo "web-libs: $name" >&2
  emcmake cmake -S "$dir" -B "$work/build-$name" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
    -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >>"$log" 2>&1 &&
    cmake --build "$work/build-$name" -j "$jobs" >>"$log" 2>&1 &&
    cmake --install "$work/build-$name" >>"$log" 2>&1 || {
    echo "web-libs: $name failed; the last lines of $log:" >&2
    tail -30 "$log" >&2
    exit 1
  }
  touch "$work/done-$name"
}

# A library that is a folder of C files: compiled and archived as they stand.
cfiles() {
  local name="$1" include="$2" flags=()
  shift 2
  while [ $# -gt 0 ] && [ "$1" != "--" ]; do flags+=("$1"); shift; done
  shift
  [ -f "$work/done-$name" ] && return 0
  echo "web-libs: $name" >&2
  rm -rf "$work/build-$name"
  mkdir -p "$work/build-$name"
  (cd "$work/build-$name" &&
    for f in "$@"; do
      emcc -O2 -I"$include" "${flags[@]}" -c "$f" \
        -o "$(basename "$(dirname "$f")")-$(basename "$f" .c).o"
    done >>"$log" 2>&1 && emar rcs "$prefix/lib/lib$name.a" ./*.o) || {
    echo "web-libs: $name failed; the last lines of $log:" >&2
    tail -30 "$log" >&2
    exit 1
  }
  touch "$work/done-$name"
}

# The Debian source has no Windows folder, which zlib's CMake file names.
z="$(srcdir zlib)"
cfiles z "$z" -- "$z"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite,infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
cp "$z/zlib.h" "$z/zconf.h" "$prefix/include/"
zlib=(-DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a")
cm libpng "$(srcdir libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF \
  "${zlib[@]}"
# On the same zlib as libpng, or it brings its own copy and the two collide at link time.
cm freetype "$(srcdir freetype)" -DFT_REQUIRE_ZLIB=ON "${zlib[@]}" -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cm sdl2 "$(srcdir libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
# Pictures are SVG and PNG (stb's reader).
cm sdl2-image "$(srcdir libsdl2-image)" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF -DSDL2IMAGE_PNG_SAVE=OFF -DSDL2IMAGE_JPG_SAVE=OFF
# Runs are shaped with the font's own tables: no FreeType, GLib or ICU behind it.
cm harfbuzz "$(srcdir harfbuzz)" -DHB_HAVE_FREETYPE=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF \
  -DHB_HAVE_GOBJECT=OFF -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF
# fribidi 1.0.8's configure cannot cross-compile to wasm; its library is plain C files with
# pre-made tables, and one configured header.
fb="$(srcdir fribidi)"
mkdir -p "$prefix/include/fribidi"
sed -e 's/@PACKAGE@/fribidi/; s/@PACKAGE_NAME@/GNU FriBidi/; s/@PACKAGE_BUGREPORT@//' \
  -e 's/@FRIBIDI_VERSION@/1.0.8/; s/@FRIBIDI_MAJOR_VERSION@/1/; s/@FRIBIDI_MINOR_VERSION@/0/' \
  -e 's/@FRIBIDI_MICRO_VERSION@/8/; s/@FRIBIDI_INTERFACE_VERSION@/4/g; s/@SIZEOF_INT@/4/' \
  -e 's/@FRIBIDI_MSVC_BUILD_PLACEHOLDER@//' "$fb/lib/fribidi-config.h.in" \
  >"$prefix/include/fribidi/fribidi-config.h"
cp "$fb"/lib/fribidi*.h "$prefix/include/fribidi/"
cfiles fribidi "$fb/lib" -I"$prefix/include/fribidi" -DHAVE_STDLIB_H=1 -DHAVE_STRING_H=1 \
  -DHAVE_STRINGIZE=1 -DSTDC_HEADERS=1 -- "$fb"/lib/*.c
# The page's clips are OGG Vorbis (a tenth of the WAVE files' size), decoded by the reference
# libvorbisfile; WAVE stays for anything else.
# libogg's CMake file reads type sizes from a native test binary, which a wasm build has
# not: its library is two C files and one header of fixed types.
ogg="$(srcdir libogg)"
mkdir -p "$prefix/include/ogg"
sed -e 's/@INCLUDE_INTTYPES_H@/1/; s/@INCLUDE_STDINT_H@/1/; s/@INCLUDE_SYS_TYPES_H@/1/' \
  -e 's/@SIZE16@/int16_t/; s/@USIZE16@/uint16_t/; s/@SIZE32@/int32_t/; s/@USIZE32@/uint32_t/' \
  -e 's/@SIZE64@/int64_t/; s/@USIZE64@/uint64_t/' "$ogg/include/ogg/config_types.h.in" \
  >"$prefix/include/ogg/config_types.h"
cp "$ogg"/include/ogg/ogg.h "$ogg"/include/ogg/os_types.h "$prefix/include/ogg/"
cfiles ogg "$prefix/include" -- "$ogg"/src/bitwise.c "$ogg"/src/framing.c
cm vorbis "$(srcdir libvorbis)" -DOGG_INCLUDE_DIR="$prefix/include" \
  -DOGG_LIBRARY="$prefix/lib/libogg.a"
cm sdl2-mixer "$(srcdir libsdl2-mixer)" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=VORBISFILE \
  -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_WAVE=ON
cm utf8proc "$(srcdir utf8proc)" -DUTF8PROC_INSTALL=ON -DUTF8PROC_ENABLE_TESTING=OFF
cm simdjson "$(srcdir simdjson)" -DSIMDJSON_JUST_LIBRARY=ON -DSIMDJSON_BUILD_STATIC=ON \
  -DSIMDJSON_ENABLE_THREADS=OFF -DSIMDJSON_DEVELOPER_MODE=OFF

# libdeflate 1.14 has only a Makefile: its library is a handful of C files.
deflate="$(srcdir libdeflate)"
cfiles deflate "$deflate" -- "$deflate"/lib/*.c "$deflate"/lib/*/*.c
cp "$deflate/libdeflate.h" "$prefix/include/"

rm -rf "$work"
touch "$prefix/.complete"
# Older prefixes are from other versions: only the newest is kept.
find "$cache" -maxdepth 1 -name 'libs-*' ! -path "$prefix" -exec rm -rf {} +
echo "$prefix"
