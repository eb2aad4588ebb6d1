# The libFuzzer targets, built by clang. The game's sources are compiled
# once into an instrumented library, so libFuzzer sees inside every decoder
# and loader and ASan/UBSan watch them; each target is one small file.
get_filename_component(TRICKLINE_SRC ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)
set(TRICKLINE_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)

find_package(PkgConfig REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
pkg_check_modules(FUZZ_LIBMD REQUIRED IMPORTED_TARGET libmd)

file(GLOB TRICKLINE_FUZZED_SOURCES CONFIGURE_DEPENDS
  ${TRICKLINE_SRC}/platform/*.cpp ${TRICKLINE_SRC}/platform/store/*.cpp ${TRICKLINE_SRC}/platform/headless/*.cpp
  ${TRICKLINE_SRC}/settings/*.cpp ${TRICKLINE_SRC}/level/*.cpp ${TRICKLINE_SRC}/rider/*.cpp
  ${TRICKLINE_SRC}/rules/*.cpp ${TRICKLINE_SRC}/ui/*.cpp ${TRICKLINE_SRC}/scenes/*.cpp ${TRICKLINE_SRC}/art/*.cpp
  ${TRICKLINE_SRC}/../tools/level/level_check.cpp ${TRICKLINE_SRC}/../tools/levelc/level_source.cpp)
add_library(trickline_fuzzed STATIC ${TRICKLINE_FUZZED_SOURCES})
target_include_directories(trickline_fuzzed PUBLIC ${TRICKLINE_SRC} ${TRICKLINE_SRC}/../tools/level ${TRICKLINE_SRC}/../tools/levelc)
target_compile_options(trickline_fuzzed PRIVATE -fsanitize=fuzzer-no-link ${TRICKLINE_SANITIZERS})
target_link_libraries(trickline_fuzzed PUBLIC nlohmann_json::nlohmann_json SQLite::SQLite3 PkgConfig::FUZZ_LIBMD)

set(TRICKLINE_FUZZERS fuzz_pref_file fuzz_list_text fuzz_level_text fuzz_level_inspect fuzz_input_script fuzz_ghost_file
  fuzz_level_source)
foreach(fuzzer ${TRICKLINE_FUZZERS})
  add_executable(${fuzzer} ${CMAKE_CURRENT_LIST_DIR}/${fuzzer}.cpp)
  target_link_libraries(${fuzzer} PRIVATE trickline_fuzzed)
  target_compile_options(${fuzzer} PRIVATE -fsanitize=fuzzer ${TRICKLINE_SANITIZERS})
  target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer ${TRICKLINE_SANITIZERS})
endforeach()
