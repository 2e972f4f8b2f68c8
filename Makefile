# Set-up, build, run and test. `make run` and `make test` are all a fresh machine needs.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=

.PHONY: all setup build run runx test package-deb clean

all: build

setup:
	@scripts/setup.sh

build: setup
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/huedemo

runx: build
	./$(BUILD)/huedemox

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

# The Debian package, build/huedemo_VERSION_ARCH.deb.
package-deb: build
	cd $(BUILD) && cpack -G DEB

clean:
	rm -rf $(BUILD)
