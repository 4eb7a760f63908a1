# make run    set up, build, generate the data set into build/run and start the game
# make check  set up, build and run every test headless
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
FUZZ_SECONDS ?= 5

.PHONY: run check deps configure build data bench fuzz fuzz-run sanitize clean

deps:
	@scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo $(CMAKE_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

data: build
	@cmake --build $(BUILD) --target dataset

run: data
	@cd $(BUILD)/run && exec ../zekrin2

check: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: build
	@for b in $(BUILD)/bench/*; do [ -x "$$b" ] && "$$b"; done; true

sanitize:
	@$(MAKE) check BUILD=build-sanitize CMAKE_FLAGS=-DSANITIZE=ON

fuzz:
	@scripts/install-deps --fuzz
	@CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DZK_FUZZ=ON >/dev/null
	@cmake --build build-fuzz -j $(JOBS) --target fuzz_targets

# Every fuzz target for FUZZ_SECONDS on a corpus seeded from the data set.
fuzz-run: fuzz data
	@fuzz/run-all build-fuzz/fuzz $(BUILD)/run $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD)
