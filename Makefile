# The two commands: `make run` and `make test`. Both install missing packages first.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# Rebuilds of unchanged sources come from the compiler cache when there is one.
LAUNCHER := $(if $(shell command -v ccache),-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

.PHONY: run test build configure deps clean

run: build
	./$(BUILD_DIR)/bin/vellotrix

# One ctest run under a virtual X server: tests labelled `display` draw on it, the rest
# use Qt's offscreen platform.
test: build
	cd $(BUILD_DIR) && xvfb-run -a ctest --output-on-failure -j $(JOBS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(LAUNCHER)

deps:
	./scripts/install-deps

clean:
	rm -rf $(BUILD_DIR)
