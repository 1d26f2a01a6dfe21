# The two entry points: `make run` and `make test`. Both install what is missing first.
PRESET ?= default
BUILD_DIR := build/$(PRESET)
JOBS ?= $(shell nproc)
RUN_ARGS ?= --seconds 600

.PHONY: run test build build-app configure deps bench bench-build clean picture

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

# A picture of the inn: a new player's seeded run of PICTURE_SECONDS game seconds, its last frame written to
# docs/inn.png.
PICTURE_SECONDS ?= 100
picture: build-app
	$(BUILD_DIR)/app/nookhaven --fresh --seed 7 --utc-offset 0 --seconds $(PICTURE_SECONDS) --screenshot docs/inn.png > /dev/null

# Builds the benchmarks (Release) and runs them from the repository root; the goals they are read
# against are printed at the end (BENCH_ARGS, e.g. --benchmark_filter=Inn, chooses what runs).
# bench-build builds them only (CI, so that they cannot rot).
bench: bench-build
	build/bench/bench/nh_bench $(BENCH_ARGS)

bench-build: deps
	cmake --preset bench
	cmake --build --preset bench -j $(JOBS)

clean:
	rm -rf build
