# The libraries of the browser build, under the names the native build's
# packages give them, so src/ links the same targets either way. They were
# built by scripts/build-web.sh into TRICKLINE_WEB_PREFIX.
set(TRICKLINE_WEB_PREFIX "" CACHE PATH "where build-web.sh installed the libraries")
if(NOT TRICKLINE_WEB_PREFIX)
  message(FATAL_ERROR "the browser build is made by scripts/build-web.sh (make web)")
endif()
set(P ${TRICKLINE_WEB_PREFIX})

function(trickline_web_library name)
  cmake_parse_arguments(L "" "" "INCLUDES;LIBS;OPTIONS" ${ARGN})
  add_library(${name} INTERFACE IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${L_INCLUDES}"
    INTERFACE_LINK_LIBRARIES "${L_LIBS}"
    INTERFACE_LINK_OPTIONS "${L_OPTIONS}")
endfunction()

trickline_web_library(PkgConfig::SDL2 INCLUDES ${P}/include/SDL2
  LIBS ${P}/lib/libSDL2_ttf.a ${P}/lib/libfreetype.a ${P}/lib/libSDL2_image.a ${P}/lib/libSDL2.a)
trickline_web_library(PkgConfig::AUDIO_LIBS INCLUDES ${P}/include
  LIBS ${P}/lib/libvorbisfile.a ${P}/lib/libvorbis.a ${P}/lib/libogg.a OPTIONS -lopenal)
trickline_web_library(SQLite::SQLite3 INCLUDES ${P}/include LIBS ${P}/lib/libsqlite3.a)
trickline_web_library(PkgConfig::LIBMD INCLUDES ${P}/include LIBS ${P}/lib/libmd.a)
trickline_web_library(nlohmann_json::nlohmann_json INCLUDES ${P}/header-only)
trickline_web_library(CLI11::CLI11 INCLUDES ${P}/header-only)
