# The browser build's libraries: the wasm builds of scripts/web-libs.sh under DILLY_WEB_PREFIX,
# given the names the desktop build finds them by, so the layers link the same either way.
# No libcurl (the browser fetches), no fontconfig (the font ships), no tests or tools.
set(DILLY_WEB_PREFIX "" CACHE PATH "the wasm libraries (scripts/web-libs.sh)")
set(DILLY_WEB_ASSETS "" CACHE PATH "a desktop build's share/dilly/assets, packed into the page")
set(DILLY_WEB_FONT_FILE "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc" CACHE FILEPATH
  "the font the page's fonts are made from")
set(DILLY_WEB_ICONS "" CACHE PATH "a desktop build's share/dilly/web-icons (dilly-artgen --web-icons)")
set(DILLY_WEB_FONT_FILE_INDEX 3 CACHE STRING "the Traditional Chinese face in the font file")
# The app opens the first-load cut of that face (tools/web/stage.py); the whole file, and the
# fallbacks for other scripts, are fetched from lazy/ when a character first needs them.
set(DILLY_WEB_FONT "/share/dilly/font/first.otf")
set(DILLY_WEB_FONT_INDEX 0)
foreach(required DILLY_WEB_PREFIX DILLY_WEB_ASSETS DILLY_WEB_ICONS DILLY_WEB_FONT_FILE)
  if(NOT EXISTS "${${required}}")
    message(FATAL_ERROR "${required} is not set to an existing path (bash scripts/web.sh sets it)")
  endif()
endforeach()
set(DILLY_BENCH OFF CACHE BOOL "" FORCE)
set(DILLY_GENERATORS OFF CACHE BOOL "" FORCE)

function(dilly_web_library target)
  cmake_parse_arguments(W "" "" "LIBS;INCLUDES;DEPS" ${ARGN})
  add_library(${target} INTERFACE IMPORTED GLOBAL)
  set(includes "${DILLY_WEB_PREFIX}/include")
  foreach(sub ${W_INCLUDES})
    list(APPEND includes "${DILLY_WEB_PREFIX}/include/${sub}")
  endforeach()
  set(libs)
  foreach(lib ${W_LIBS})
    list(APPEND libs "${DILLY_WEB_PREFIX}/lib/lib${lib}.a")
  endforeach()
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${includes}"
    INTERFACE_LINK_LIBRARIES "${libs};${W_DEPS}")
endfunction()

dilly_web_library(SDL2::SDL2 LIBS SDL2 INCLUDES SDL2)
dilly_web_library(SDL2_image::SDL2_image LIBS SDL2_image DEPS SDL2::SDL2)
dilly_web_library(ZLIB::ZLIB LIBS z)
dilly_web_library(Freetype::Freetype LIBS freetype INCLUDES freetype2 DEPS ZLIB::ZLIB)
dilly_web_library(PkgConfig::HARFBUZZ LIBS harfbuzz INCLUDES harfbuzz)
dilly_web_library(PkgConfig::FRIBIDI LIBS fribidi INCLUDES fribidi)
dilly_web_library(SDL2_mixer::SDL2_mixer LIBS SDL2_mixer vorbisfile vorbis ogg DEPS SDL2::SDL2)
dilly_web_library(PNG::PNG LIBS png16 DEPS ZLIB::ZLIB)
dilly_web_library(simdjson::simdjson LIBS simdjson)
dilly_web_library(PkgConfig::UTF8PROC LIBS utf8proc)
target_compile_definitions(PkgConfig::UTF8PROC INTERFACE UTF8PROC_STATIC)
dilly_web_library(PkgConfig::LIBDEFLATE LIBS deflate)

# Header-only libraries come from the Debian packages, through a folder that holds only them
# (the rest of /usr/include is the desktop's C library).
set(header_only "${CMAKE_BINARY_DIR}/header-only")
file(MAKE_DIRECTORY "${header_only}")
foreach(dir nlohmann boost)
  if(NOT EXISTS "/usr/include/${dir}")
    message(FATAL_ERROR "/usr/include/${dir} is missing (bash scripts/setup.sh installs it)")
  endif()
  file(CREATE_LINK "/usr/include/${dir}" "${header_only}/${dir}" SYMBOLIC)
endforeach()
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
  INTERFACE_INCLUDE_DIRECTORIES "${header_only}")
add_library(Boost::headers INTERFACE IMPORTED GLOBAL)
set_target_properties(Boost::headers PROPERTIES INTERFACE_INCLUDE_DIRECTORIES "${header_only}")

# The page: dilly.js, dilly.wasm, dilly.data (assets and first-load font) and the lazy/ files,
# in bin/, and its shell (index.html, the worker sw.js, the manifest and icons) named by a hash
# of them all.
function(dilly_web_page target)
  set(web "${CMAKE_SOURCE_DIR}/web")
  set(stage "${CMAKE_BINARY_DIR}/stage")
  set(bin "${CMAKE_RUNTIME_OUTPUT_DIRECTORY}")
  find_program(DILLY_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH REQUIRED)
  include(ProcessorCount)
  ProcessorCount(cores)
  set(jobs "$ENV{DILLY_JOBS}")
  if(NOT jobs)
    set(jobs ${cores})
  endif()
  # Runs every build; it remakes only what changed and then touches the stamp.
  add_custom_target(dilly_web_stage
    COMMAND ${DILLY_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/stage.py --assets ${DILLY_WEB_ASSETS}
      --out ${stage} --lazy ${bin}/lazy --font ${DILLY_WEB_FONT_FILE}
      --font-index ${DILLY_WEB_FONT_FILE_INDEX} --texts ${CMAKE_SOURCE_DIR}/assets
      ${CMAKE_SOURCE_DIR}/src --jobs ${jobs} --stamp ${stage}.stamp
    BYPRODUCTS ${stage}.stamp VERBATIM)
  add_dependencies(${target} dilly_web_stage)
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=128MB -sFETCH=1 -sMAX_WEBGL_VERSION=2
    -sEXIT_RUNTIME=0 -sENVIRONMENT=web -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,callMain]
    "SHELL:--pre-js ${web}/pre.js" "SHELL:--js-library ${web}/library.js"
    "SHELL:--preload-file ${stage}/assets@/share/dilly/assets"
    "SHELL:--preload-file ${stage}/font@/share/dilly/font")
  set_target_properties(${target} PROPERTIES SUFFIX ".js"
    LINK_DEPENDS "${web}/pre.js;${web}/library.js;${stage}.stamp")
  # Runs at every build (it only reads and hashes); whatever else writes into bin/ (lazy/
  # files) must come before it.
  add_custom_target(dilly_web_shell ALL
    COMMAND ${CMAKE_COMMAND} -DBIN=${CMAKE_RUNTIME_OUTPUT_DIRECTORY} -DWEB=${web}
      -DICONS=${DILLY_WEB_ICONS} -P ${CMAKE_SOURCE_DIR}/cmake/WebShell.cmake
    COMMENT "The page's shell and version"
    VERBATIM)
  add_dependencies(dilly_web_shell ${target})
endfunction()
