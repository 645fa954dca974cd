# Thin wrapper over CMake. `make run` builds and starts the program on the
# bundled database; `make test` builds and runs every test, in a normal build
# and again under AddressSanitizer and UndefinedBehaviorSanitizer.
# `make install PREFIX=dir` installs the program, the database and the manual
# page under dir (default /usr/local); `make package` builds the Debian
# package in $(BUILD).

BUILD      ?= build
ASAN_BUILD ?= build-asan
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE      ?= cmake
CTEST      ?= ctest
PREFIX     ?= /usr/local

.PHONY: all build run test test-release test-asan install package clean

all: build

build:
	$(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release
	$(CMAKE) --build $(BUILD) -j $(JOBS)

run: build
	./$(BUILD)/muunnos data/yksikot.txt

test: test-release test-asan

test-release: build
	$(CTEST) --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan:
	$(CMAKE) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMUUNNOS_SANITIZE=ON
	$(CMAKE) --build $(ASAN_BUILD) -j $(JOBS)
	$(CTEST) --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

install: build
	$(CMAKE) --install $(BUILD) --prefix $(PREFIX)

package: build
	$(CMAKE) --build $(BUILD) --target package

clean:
	rm -rf $(BUILD) $(ASAN_BUILD)
