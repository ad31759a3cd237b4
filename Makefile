# The two commands: `make run` and `make test`. Both install missing packages first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Rebuilds of unchanged sources come from the compiler cache when there is one; it caches
# files built with a precompiled header only when told to pass over their time stamps.
# LAUNCHER is expanded when a configure recipe runs, after `deps` has installed the cache,
# so the first command of a fresh machine already builds through it.
CCACHE := env;CCACHE_SLOPPINESS=pch_defines,time_macros;ccache
LAUNCHER = $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER='$(CCACHE)' -DCMAKE_C_COMPILER_LAUNCHER='$(CCACHE)')

SANITIZE_DIR ?= build-sanitize
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
FUZZ_WORKERS ?= 1
# The fuzz targets that `make test` runs briefly after the suite, and for how long each.
TEST_FUZZ_TARGETS ?= ard_list ard_report system_profile import_recognition
TEST_FUZZ_SECONDS ?= 10

.PHONY: run test build configure deps clean sanitize fuzz fuzz-configure fuzz-short

run: build
	./$(BUILD_DIR)/bin/vellotrix

# The tests under a virtual X server of a desktop's size with a window manager, each in a
# process of its own: tests labelled `display` draw on it, the rest use Qt's offscreen
# platform. Then every suite once more as one process (label `whole`), and a short
# libFuzzer run of the readers of imported files.
DISPLAY_RUN := xvfb-run -a -s '-screen 0 1920x1200x24' $(CURDIR)/scripts/with-window-manager
test: build
	cd $(BUILD_DIR) && $(DISPLAY_RUN) ctest --output-on-failure -j $(JOBS) --label-exclude whole
	cd $(BUILD_DIR) && $(DISPLAY_RUN) ctest --output-on-failure -j $(JOBS) --label-regex whole
	$(MAKE) fuzz-short

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

# The whole suite built with AddressSanitizer and UndefinedBehaviorSanitizer, without the
# web view suites (the web engine does not run under AddressSanitizer). Leak detection is
# off here and turned on by the suites that start no GUI. The label summary at the end
# names every suite that ran. The display suites draw on the same screen, with the same
# window manager, as under `make test`.
sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVX_SANITIZE=ON \
		-DVX_BUILD_BENCHMARKS=OFF $(LAUNCHER)
	ASAN_OPTIONS=detect_leaks=0 cmake --build $(SANITIZE_DIR) -j $(JOBS)
	cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=0 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		$(DISPLAY_RUN) ctest --output-on-failure -j $(JOBS) --label-exclude webview

# The fuzz targets built with clang and libFuzzer in a folder of their own; each runs for
# FUZZ_SECONDS on FUZZ_WORKERS workers, starting from its seeds in tests/fuzz/corpus/.
fuzz: fuzz-configure
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target vx_fuzzers
	./scripts/run-fuzzers $(FUZZ_DIR) $(FUZZ_SECONDS) $(FUZZ_WORKERS) $(FUZZ_TARGETS)

# Only the targets of TEST_FUZZ_TARGETS, TEST_FUZZ_SECONDS each from their seeds.
fuzz-short: fuzz-configure
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target $(addsuffix _fuzzer,$(TEST_FUZZ_TARGETS))
	./scripts/run-fuzzers $(FUZZ_DIR) $(TEST_FUZZ_SECONDS) 1 $(TEST_FUZZ_TARGETS)

fuzz-configure: deps
	cmake -S . -B $(FUZZ_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVX_FUZZ=ON \
		-DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DVX_BUILD_BENCHMARKS=OFF \
		$(LAUNCHER)

deps:
	./scripts/install-deps

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR)
