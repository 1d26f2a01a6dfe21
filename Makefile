# The two entry points: `make run` and `make test`. Both install what is missing first.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
RUN_ARGS ?=

.PHONY: run test build build-app configure deps bench clean

# Builds the game alone (no test binaries) and runs it.
run: build-app
	$(BUILD_DIR)/app/nookhaven $(RUN_ARGS)

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure --timeout 60 -j $(JOBS)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

build-app: configure
	cmake --build --preset $(PRESET) -j $(JOBS) --target nookhaven

configure: deps
	cmake --preset $(PRESET)

deps:
	@scripts/install-deps

bench: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)

clean:
	rm -rf build
