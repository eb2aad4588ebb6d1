# The decoders under test are compiled into each fuzzer with coverage
# instrumentation, so libFuzzer sees inside them; they need nothing but the
# standard library and the log.
get_filename_component(TRICKLINE_SRC ${CMAKE_CURRENT_LIST_DIR}/../src ABSOLUTE)
set(TRICKLINE_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
set(TRICKLINE_FUZZED_SOURCES
  ${TRICKLINE_SRC}/settings/pref_file_format.cpp
  ${TRICKLINE_SRC}/settings/number_text.cpp
  ${TRICKLINE_SRC}/settings/list_text.cpp
  ${TRICKLINE_SRC}/settings/progress_lists.cpp
  ${TRICKLINE_SRC}/platform/log.cpp)

foreach(fuzzer fuzz_pref_file fuzz_list_text)
  add_executable(${fuzzer} ${CMAKE_CURRENT_LIST_DIR}/${fuzzer}.cpp ${TRICKLINE_FUZZED_SOURCES})
  target_include_directories(${fuzzer} PRIVATE ${TRICKLINE_SRC})
  target_compile_options(${fuzzer} PRIVATE ${TRICKLINE_FUZZ_FLAGS})
  target_link_options(${fuzzer} PRIVATE ${TRICKLINE_FUZZ_FLAGS})
endforeach()
