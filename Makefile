# vestrel: build, run and test. `make run`, `make test` and `make bench` each install what they
# need (scripts/install-deps) on a fresh Debian 12 or 13.
BUILD   ?= build
FILE    ?= examples/customer.sql
JOBS    ?= $(shell nproc)
PREFIX  ?= /usr/local

.PHONY: all deps deps-run deps-test deps-bench deps-windows deps-windows-test lint pgo-profile build \
	tool run test test-asan test-tsan test-fuzz fuzz fuzz-build bench clean install package dist \
	windows test-windows wheel deps-dist

all: build

# The Debian packages of each command (see README: Dependencies); only missing ones are installed.
deps-run deps-test deps-bench deps-windows deps-windows-test deps-dist: deps-%:
	@scripts/install-deps $* $(if $(PGO_STEP),pgo)
deps: deps-test

# `make build PGO=1` optimises the Release build with a profile of typical runs: a first build
# counts what runs (PGO_BUILD), scripts/pgo-train runs it on training scripts (again only when
# that build changed), and the build proper compiles with the counts. Off by default: measured
# against the plain build it gained nothing beyond the noise (README), and it costs a second
# full build. Without it the profile setting is cleared, so a build directory configured with
# it once goes back to the plain build.
PGO ?= 0
PGO_BUILD := build-pgo
PGO_DIR := $(CURDIR)/$(PGO_BUILD)/profile
ifeq ($(PGO),1)
PGO_STEP := pgo-profile
PGO_USE := -DVESTREL_PGO=use -DVESTREL_PGO_DIR=$(PGO_DIR)
else
PGO_STEP :=
PGO_USE := -DVESTREL_PGO=
endif

pgo-profile:
	cmake -S . -B $(PGO_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESTREL_TESTS=OFF \
	  -DVESTREL_PGO=generate -DVESTREL_PGO_DIR=$(PGO_DIR) >/dev/null
	cmake --build $(PGO_BUILD) -j $(JOBS) --target vestrel
	scripts/pgo-train $(PGO_BUILD) $(PGO_DIR)

# `make build`: the Release build with the tests. `make tool` (what `make run` builds): the tool
# and its man page only; a build folder configured without tests needs none of the test packages,
# and one that `make build` configured keeps its tests.
BUILD_TESTS = $(if $(shell grep -s '^VESTREL_TESTS:BOOL=ON' $(BUILD)/CMakeCache.txt),ON,OFF)
configure = cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(PGO_USE) \
	-DVESTREL_TESTS=$(1) >/dev/null

build: $(PGO_STEP)
	$(call configure,ON)
	cmake --build $(BUILD) -j $(JOBS)

tool: $(PGO_STEP)
	$(call configure,$(BUILD_TESTS))
	cmake --build $(BUILD) -j $(JOBS) --target vestrel vestrel_man

run: deps-run tool
	$(BUILD)/vestrel -file $(FILE)

# `make test`: the Release tests, then the unit and end-to-end tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the threaded tests (THREADED in their CMakeLists.txt: the label tsan,
# the target tsan_tests) under ThreadSanitizer, and each fuzz target (tests/fuzz/CMakeLists.txt
# lists them, the target fuzz_targets builds them) for 60 s with a fixed seed, and the Windows
# build's tests under Wine (test-windows, below; about 7 minutes on a fresh 2-core machine, its
# dependency build included; TEST_WINDOWS=0 leaves it out). Any sanitizer report fails the run: the code is built with -fno-sanitize-recover and the
# runtime options below end the process at the first report.
TEST_WINDOWS ?= 1
ASAN_BUILD := build-asan
TSAN_BUILD := build-tsan
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 600
SAN_ENV := ASAN_OPTIONS=halt_on_error=1:abort_on_error=1:detect_leaks=1 \
	UBSAN_OPTIONS=halt_on_error=1:abort_on_error=1:print_stacktrace=1 \
	TSAN_OPTIONS=halt_on_error=1:abort_on_error=1:second_deadlock_stack=1 \
	VESTREL_SANITIZED=1
# Sanitizer builds: -O1 with line tables keeps compile time down and stack traces readable.
SAN_CMAKE := -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO='-O1 -g1'
# g++ reports false "may be used uninitialized" inside the standard library under the
# sanitizers' instrumentation, so that warning is off there (clang does not know it).
GCC_SAN_CMAKE := $(SAN_CMAKE) -DCMAKE_CXX_FLAGS=-Wno-maybe-uninitialized
# Not run under sanitizers: the check of the generated parser against the grammar runs the
# ANTLR tool, and the format check clang-format, none of our code.
SAN_SKIP := ^(grammar_generated_current|format_current)$$

test: deps-test build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory test-tsan
	@$(MAKE) --no-print-directory test-fuzz
	@if [ "$(TEST_WINDOWS)" = 1 ]; then $(MAKE) --no-print-directory test-windows; fi

# Each sanitizer build is configured every time, so that its settings here always hold.
test-asan:
	cmake -S . -B $(ASAN_BUILD) $(GCC_SAN_CMAKE) -DVESTREL_SANITIZE=address,undefined >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SAN_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -E '$(SAN_SKIP)'

test-tsan:
	cmake -S . -B $(TSAN_BUILD) $(GCC_SAN_CMAKE) -DVESTREL_SANITIZE=thread >/dev/null
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target tsan_tests
	$(SAN_ENV) ctest --test-dir $(TSAN_BUILD) --output-on-failure -j $(JOBS) -L tsan

fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) $(SAN_CMAKE) -DCMAKE_CXX_COMPILER=clang++ -DVESTREL_FUZZ=ON \
	  -DVESTREL_SANITIZE=address,undefined >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzz_targets

test-fuzz: fuzz-build
	tests/fuzz/run.sh $(FUZZ_BUILD) 60 fresh

# `make fuzz`: each target for FUZZ_SECONDS (default 600), growing its corpus in
# $(FUZZ_BUILD)/corpus across runs.
fuzz: deps-test fuzz-build
	tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) keep

# `make bench`: every figure in one run (see bench/README.md), 7 to 10 minutes.
# BENCH_BUILD (default build-bench) and BENCH_SIZES (MB, default 10 50 100 200) may be given.
bench: deps-bench $(PGO_STEP)
	cmake -S . -B $(or $(BENCH_BUILD),build-bench) -G Ninja -DCMAKE_BUILD_TYPE=Release $(PGO_USE) \
	  -DVESTREL_BENCH=ON -DVESTREL_TESTS=OFF
	cmake --build $(or $(BENCH_BUILD),build-bench) -j $(JOBS)
	bench/run.sh $(or $(BENCH_BUILD),build-bench) $(BENCH_SIZES)

# `make lint`: clang-tidy with the checks of .clang-tidy over our own code (scripts/lint, about
# 40 s; needs the clang-tidy package); not part of `make test`.
lint: deps-test
	scripts/lint $(BUILD)

# `make windows`: build-windows/vestrel.exe, one self-contained 64-bit Windows program, cross-built
# with MinGW-w64. ICU and the ANTLR runtime for it come from Debian's source packages, built once
# by scripts/windows-deps into WINDOWS_DEPS (kept by `make clean`; remove it to build them again).
WINDOWS_BUILD := build-windows
WINDOWS_DEPS  ?= build-windows-deps
windows: deps-windows
	JOBS=$(JOBS) scripts/windows-deps $(WINDOWS_DEPS)
	cmake -S . -B $(WINDOWS_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESTREL_TESTS=OFF \
	  -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
	  -DVESTREL_WINDOWS_PREFIX=$(abspath $(WINDOWS_DEPS))/prefix \
	  -DVESTREL_DIST_DIR=$(abspath $(BUILD))/dist >/dev/null
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target vestrel

# `make test-windows`: the platform module's tests as a Windows program, then the end-to-end
# tests (built for this machine in WINDOWS_TEST_BUILD) against vestrel.exe, all under Wine, in a
# Wine prefix of their own inside the Windows build folder, with the command line read as UTF-8.
# One Wine server serves every run (started for the tests unless one runs for the prefix already,
# ended after them: each run would otherwise start one of its own), and a first run makes the
# prefix before the tests run in parallel. That run starts Wine's own services, which keep the
# standard streams it was given until the server ends: never a test's pipes, nor make's.
WINDOWS_TEST_BUILD := build-windows-tests
WINE_ENV := WINEPREFIX=$(CURDIR)/$(WINDOWS_BUILD)/wine WINEDEBUG=-all LC_ALL=C.UTF-8
WINE := /usr/lib/wine/wine64
WINESERVER := /usr/lib/wine/wineserver64
empty :=
space := $(empty) $(empty)
test-windows: deps-windows-test windows
	cmake -S . -B $(WINDOWS_TEST_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release \
	  -DVESTREL_TEST_BINARY=$(CURDIR)/$(WINDOWS_BUILD)/vestrel.exe \
	  '-DVESTREL_TEST_LAUNCHER=/usr/bin/env;$(subst $(space),;,$(WINE_ENV));$(WINE)' >/dev/null
	cmake --build $(WINDOWS_TEST_BUILD) -j $(JOBS) --target vestrel_e2e_tests
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target platform_test threads_test
	$(WINE_ENV) $(WINESERVER) -p || true
	$(WINE_ENV) $(WINE) $(WINDOWS_BUILD)/vestrel.exe -version </dev/null >/dev/null 2>&1
	status=0; $(WINE_ENV) $(WINE) $(WINDOWS_BUILD)/platform_test.exe --gtest_brief=1 || status=$$?; \
	  $(WINE_ENV) $(WINE) $(WINDOWS_BUILD)/threads_test.exe --gtest_brief=1 || status=$$?; \
	  ctest --test-dir $(WINDOWS_TEST_BUILD) -L e2e --output-on-failure -j $(JOBS) || status=$$?; \
	  $(WINE_ENV) $(WINESERVER) -k; exit $$status

clean:
	rm -rf $(BUILD) $(PGO_BUILD) build-bench $(WINDOWS_BUILD) $(WINDOWS_TEST_BUILD)

install: tool
	cmake --install $(BUILD) --prefix $(PREFIX)

package: tool
	cd $(BUILD) && cpack

# `make dist`: build/dist/vestrel-VERSION-linux-ARCH.tar.gz and its .sha256: the statically linked
# binary (it needs nothing installed), the man page and the references (cmake/dist.cmake). The
# test static_empty_root of `make test` runs that binary in an empty root. Beside them the
# Windows zip, vestrel-VERSION-windows-x86_64.zip and its .sha256: vestrel.exe and the references.
# And the Python wheels of `make wheel`.
dist: deps-dist windows
	$(call configure,$(BUILD_TESTS))
	cmake --build $(BUILD) -j $(JOBS) --target dist wheel
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target dist wheel

# `make wheel`: build/dist/vestrel-VERSION-py3-none-manylinux_2_17_x86_64.whl, the Python package
# with the static binary, and vestrel-VERSION-py3-none-win_amd64.whl with vestrel.exe
# (cmake/wheel.cmake; scripts/build-wheel packs them with Python's standard library).
wheel: deps-dist windows
	$(call configure,$(BUILD_TESTS))
	cmake --build $(BUILD) -j $(JOBS) --target wheel
	cmake --build $(WINDOWS_BUILD) -j $(JOBS) --target wheel
