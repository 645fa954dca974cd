# Thin wrapper over CMake. `make run` builds the two programs alone (no
# tests, no GoogleTest needed) and starts muunnos on the bundled database;
# `make test` builds and runs every test, in a normal build and again under
# AddressSanitizer and UndefinedBehaviorSanitizer, and stops at once with a
# message naming libgtest-dev where GoogleTest is missing.
# `make install PREFIX=dir` installs under dir (default /usr/local) the two
# programs muunnos and muunnos-tarkista in bin, the database in
# share/muunnos, the English and Finnish manual pages of both in share/man,
# and the README, copyright file and changelog in share/doc/muunnos;
# `make package` builds the Debian package in $(BUILD).
# `make test-libcxx` builds with clang++ and libc++ in $(LIBCXX_BUILD), with
# GoogleTest built from the source in $(GTEST_LAHDE) (Debian's googletest
# package) and the portable system calls taken, and runs every test there but
# the package's.
# `make test-ilman-fast-float` builds only the number tests without fast_float,
# once with the library's from_chars and once with strtod (the portable
# path), and runs them.
# `make fuzz SECONDS=N` builds the libFuzzer targets with clang and runs each
# for N seconds; `make valgrind` runs each unit test and terminal test, and
# each end-to-end case, under valgrind, each in a valgrind of its own.

BUILD      ?= build
ASAN_BUILD ?= build-asan
FUZZ_BUILD ?= build-fuzz
LIBCXX_BUILD ?= build-libcxx
ILMAN_FF_BUILD ?= build-ilman-fast-float
GTEST_LAHDE ?= /usr/src/googletest
# Warnings fail the libc++ build, so that it stays as warning-free as g++'s.
LIBCXX_FLAGS ?= -stdlib=libc++ -Werror
JOBS       ?= $(shell nproc 2>/dev/null || echo 2)
CMAKE      ?= cmake
CTEST      ?= ctest
PREFIX     ?= /usr/local
SECONDS    ?= 60
FUZZ_TARGETS := saantorivi saantoskanneri pyyntorivi ohjelma luku
VALGRIND   := valgrind --leak-check=full --error-exitcode=1 -q \
              --suppressions=$(CURDIR)/tests/tuki/valgrind.supp

.PHONY: all configure build programs run test test-release test-asan test-libcxx test-ilman-fast-float fuzz fuzz-build valgrind install package clean

all: build

configure:
	$(CMAKE) -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=Release

build: configure
	$(CMAKE) --build $(BUILD) -j $(JOBS)

programs: configure
	$(CMAKE) --build $(BUILD) -j $(JOBS) --target muunnos muunnos-tarkista

run: programs
	./$(BUILD)/muunnos data/yksikot.txt

test: test-release test-asan

test-release: configure
	$(CMAKE) --build $(BUILD) --target testien_edellytys
	$(CMAKE) --build $(BUILD) -j $(JOBS)
	$(CTEST) --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-asan:
	$(CMAKE) -S . -B $(ASAN_BUILD) -DCMAKE_BUILD_TYPE=Debug -DMUUNNOS_SANITIZE=ON
	$(CMAKE) --build $(ASAN_BUILD) --target testien_edellytys
	$(CMAKE) --build $(ASAN_BUILD) -j $(JOBS)
	$(CTEST) --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS)

# The same program with another compiler and standard library: libc++ has no
# static runtime to link in, and Debian's libgtest-dev is built for
# libstdc++. Every test runs but the package's: the package is built with
# g++, and clang does not fortify variadic calls such as snprintf in C++
# with glibc's headers, which that test's hardening check would report.
test-libcxx:
	$(CMAKE) -S . -B $(LIBCXX_BUILD) -DCMAKE_BUILD_TYPE=Release \
	  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
	  -DCMAKE_CXX_FLAGS="$(LIBCXX_FLAGS)" -DCMAKE_EXE_LINKER_FLAGS=-stdlib=libc++ \
	  -DMUUNNOS_STATIC_RUNTIME=OFF -DMUUNNOS_SIIRRETTAVA=ON -DMUUNNOS_GTEST_LAHDE=$(GTEST_LAHDE)
	$(CMAKE) --build $(LIBCXX_BUILD) --target testien_edellytys
	$(CMAKE) --build $(LIBCXX_BUILD) -j $(JOBS)
	$(CTEST) --test-dir $(LIBCXX_BUILD) --output-on-failure -j $(JOBS) -E '^asennus_paketti$$'

# The number reader where fast_float is missing: from_chars of the library
# (GCC), and strtod, the path of a library without from_chars for double
# (libc++ 14), which MUUNNOS_SIIRRETTAVA takes on Linux. Only the number
# tests are built, so that this costs CI little.
test-ilman-fast-float:
	set -e; for siirrettava in OFF ON; do \
	  kansio=$(ILMAN_FF_BUILD)-$$siirrettava; \
	  $(CMAKE) -S . -B $$kansio -DCMAKE_BUILD_TYPE=Release -DMUUNNOS_FAST_FLOAT=OFF \
	    -DMUUNNOS_SIIRRETTAVA=$$siirrettava > /dev/null; \
	  $(CMAKE) --build $$kansio --target testien_edellytys; \
	  $(CMAKE) --build $$kansio -j $(JOBS) --target lukutestit; \
	  echo "== lukutestit, MUUNNOS_FAST_FLOAT=OFF MUUNNOS_SIIRRETTAVA=$$siirrettava"; \
	  ./$$kansio/util/lukutestit; \
	done

install: build
	$(CMAKE) --install $(BUILD) --prefix $(PREFIX)

package: build
	$(CMAKE) --build $(BUILD) --target package

fuzz-build:
	$(CMAKE) -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ \
	  -DMUUNNOS_FUZZ=ON -DMUUNNOS_TESTS=OFF
	$(CMAKE) --build $(FUZZ_BUILD) -j $(JOBS)

# Each target starts from its committed seeds and a working corpus in the
# build folder; any crash, leak, sanitizer report, broken check or hang
# (-timeout) stops the run with a non-zero status and leaves the input in
# $(FUZZ_BUILD)/loydot/.
fuzz: fuzz-build
	mkdir -p $(FUZZ_BUILD)/loydot
	set -e; for kohde in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/korpus/$$kohde; \
	  loki=$(FUZZ_BUILD)/loydot/$$kohde.log; \
	  echo "== fuzz_$$kohde, $(SECONDS) s, log $$loki"; \
	  if ! ./$(FUZZ_BUILD)/fuzz/fuzz_$$kohde -max_total_time=$(SECONDS) -timeout=25 \
	      -print_final_stats=1 -dict=fuzz/sanastot/$$kohde.dict \
	      -artifact_prefix=$(FUZZ_BUILD)/loydot/$$kohde- \
	      $(FUZZ_BUILD)/korpus/$$kohde fuzz/siemenet/$$kohde > $$loki 2>&1; then \
	    tail -n 100 $$loki; echo "fuzz_$$kohde: FINDING"; exit 1; \
	  fi; \
	  grep -E '^#[0-9]+[[:space:]]+DONE|^stat::' $$loki; \
	done

# Every test of the unit-test program under valgrind, each in a valgrind of
# its own started by ctest (the tests labelled valgrind run through
# tests/tuki/kaaressa.sh), together with the programs they start as child
# processes (--trace-children=yes); then the end-to-end cases, with every
# program run wrapped in valgrind. A test fails on its first memcheck error.
# The tests of a stop at the prompt and at the pager's question are left
# out: valgrind does not carry out the default action of a stop signal that
# the program raises again from its handler, so the program never stops there.
valgrind: build
	MUUNNOS_AJURIKAARE="$(VALGRIND) --trace-children=yes" \
	  $(CTEST) --test-dir $(BUILD) -L '^valgrind$$' -E '^Paatteella\.(JatkoPysahdyksen|SivuttajanKysymysPiirretaanJatkossa)' \
	  --output-on-failure -j $(JOBS)
	MUUNNOS_TESTIKAARE="$(VALGRIND)" $(CTEST) --test-dir $(BUILD) -R kokonais --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(FUZZ_BUILD) $(LIBCXX_BUILD) $(ILMAN_FF_BUILD)-OFF $(ILMAN_FF_BUILD)-ON
