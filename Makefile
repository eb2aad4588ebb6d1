# The two commands of README.md: `make play` and `make check`.
BUILD ?= build
JOBS ?= $(shell nproc)

PREFIX ?= /usr/local

WEB ?= build-web
PORT ?= 8080

.PHONY: deps configure build play check bench install clean web serve-web web-check

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: build
	./$(BUILD)/trickline

check: build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

clean:
	rm -rf $(BUILD)

# The browser build (scripts/build-web.sh): a second target, not part of check.
web:
	TRICKLINE_WEB_OUT=$(abspath $(WEB)) TRICKLINE_NATIVE_BUILD=$(abspath $(BUILD)) bash scripts/build-web.sh

# Serves the page on all interfaces, for a phone on the same network.
serve-web:
	node scripts/serve-web.mjs --dir $(WEB) --port $(PORT)

# The page in headless Chromium on a phone's screen: menus, touch, a whole
# level, the progress kept over a reload.
web-check: web
	bash scripts/web-check.sh $(WEB)
