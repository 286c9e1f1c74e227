# A build-time generator made of its own sources, every game's part of it and any extra parts:
# a game's part is src/content/<pack>/<Name>.<KIND>.cpp defining <TYPE> <Name>(). The list of
# the parts is written from LIST (a template in which @declarations@ and @entries@ stand for
# one declaration and one entry per part, entries as <PREFIX><Name>()).
function(dilly_generator name)
  cmake_parse_arguments(G "" "KIND;TYPE;PREFIX;LIST" "SOURCES;EXTRA" ${ARGN})
  file(GLOB games CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/content/*/*.${G_KIND}.cpp)
  set(parts ${games} ${G_EXTRA})
  set(declarations "")
  set(entries "")
  foreach(file ${parts})
    get_filename_component(stem ${file} NAME)
    string(REGEX REPLACE "\\.${G_KIND}\\.cpp$" "" stem ${stem})
    string(APPEND declarations "${G_TYPE} ${stem}();\n")
    string(APPEND entries "        ${G_PREFIX}${stem}(),\n")
  endforeach()
  get_filename_component(list_name ${G_LIST} NAME_WE)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${name}-${list_name}.cpp)
  configure_file(${G_LIST} ${list_file} @ONLY)
  add_executable(${name} ${G_SOURCES} ${parts} ${list_file})
endfunction()
