# A thin front for the CMake presets. Every target first installs the packages that are missing.

JOBS ?= $(shell nproc)

.PHONY: all run run-debug test test-sanitize fuzz lint format gallery bench clean packages

all: packages
	scripts/build release pellbrook pellbrook-playtest

run: all
	build/release/pellbrook

run-debug: packages
	scripts/build debug pellbrook
	build/debug/pellbrook

test: packages
	scripts/build release
	ctest --preset release -j $(JOBS)

test-sanitize: packages
	scripts/build sanitize
	ctest --preset sanitize -j $(JOBS)

FUZZ_SECONDS ?= 120

fuzz: packages
	scripts/fuzz $(FUZZ_SECONDS)

lint: packages
	scripts/lint

format: packages
	find src tests tools -name '*.h' -o -name '*.cpp' | xargs clang-format-19 -i

gallery: packages
	scripts/build release pellbrook-gallery
	build/release/pellbrook-gallery build/gallery

bench: all
	scripts/bench

clean:
	rm -rf build

packages:
	@scripts/install-packages
