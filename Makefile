# The two commands of README.md: `make play` and `make check`.
# `make check` builds and runs every test, then builds them again with
# clang, AddressSanitizer and UndefinedBehaviorSanitizer (errors fatal) in
# build-asan and runs them all a second time. `make test` is the first
# half alone; `make fuzz` runs each libFuzzer target (FUZZ_SECONDS each).
BUILD ?= build
ASAN_BUILD ?= $(BUILD)-asan
FUZZ_BUILD ?= $(BUILD)-fuzz
JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 600
FUZZERS = fuzz_level_text fuzz_level_inspect fuzz_input_script fuzz_ghost_file fuzz_pref_file fuzz_list_text fuzz_level_source

PREFIX ?= /usr/local

WEB ?= build-web
PORT ?= 8080
HOST ?= 127.0.0.1

.PHONY: deps configure build play test check check-sanitized fuzz bench install clean web serve-web web-check playthrough

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/trickline

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

check: test check-sanitized

# The sanitized half is compiled by clang, so every check builds the game
# with both compilers (the first half uses the system's default, gcc).
SANITIZE_CC ?= clang
SANITIZE_CXX ?= clang++
check-sanitized: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DTRICKLINE_SANITIZE=ON -DTRICKLINE_BUILD_BENCH=OFF \
	  -DCMAKE_C_COMPILER=$(SANITIZE_CC) -DCMAKE_CXX_COMPILER=$(SANITIZE_CXX)
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# Each target runs from its committed corpus (fuzz/corpus/NAME) plus what
# earlier runs found (in $(FUZZ_BUILD)/corpus); any crash fails the run and
# leaves its input in $(FUZZ_BUILD)/crashes.
fuzz: deps
	cmake -S fuzz/standalone -B $(FUZZ_BUILD) -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(FUZZ_BUILD) -j $(JOBS)
	mkdir -p $(FUZZ_BUILD)/crashes
	set -e; for f in $(FUZZERS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$f; \
	  echo "fuzz: $$f for $(FUZZ_SECONDS) s"; \
	  $(FUZZ_BUILD)/$$f -max_total_time=$(FUZZ_SECONDS) -print_final_stats=0 \
	    -artifact_prefix=$(FUZZ_BUILD)/crashes/$$f- $(FUZZ_BUILD)/corpus/$$f fuzz/corpus/$$f 2>$(FUZZ_BUILD)/$$f.log \
	    || { tail -n 40 $(FUZZ_BUILD)/$$f.log; exit 1; }; \
	done

# A fresh installation played in a window by mouse events alone, from the
# start scene through LEVELS levels of location 1 (5 unlock location 2) to
# location 2's level menu; SDL's offscreen driver unless SDL_VIDEODRIVER
# says otherwise (x11 shows it, drawn as fast as it can be).
LEVELS ?= 15
playthrough: build
	SDL_VIDEODRIVER=$${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=$${SDL_AUDIODRIVER:-dummy} \
	  ./$(BUILD)/playthrough --levels $(LEVELS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD)

# The browser build (scripts/build-web.sh): a second target, not part of check.
web:
	TRICKLINE_WEB_OUT=$(abspath $(WEB)) TRICKLINE_NATIVE_BUILD=$(abspath $(BUILD)) bash scripts/build-web.sh

# Serves the page on this machine only; HOST=0.0.0.0 opens it to the
# local network, for a phone on the same network.
# CERT=… KEY=… serve it over https (what a phone needs for offline play).
serve-web:
	node scripts/serve-web.mjs --dir $(WEB) --host $(HOST) --port $(PORT) $(if $(CERT),--cert $(CERT) --key $(KEY))

# The page in headless Chromium on a phone's screen: menus, touch, a whole
# level, the progress kept over a reload.
web-check: web
	bash scripts/web-check.sh $(WEB)
