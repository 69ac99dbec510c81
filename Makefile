# vestrel: build, run and test. `make run` and `make test` do all the set-up on a fresh Debian 12.
BUILD   ?= build
FILE    ?= examples/customer.sql
JOBS    ?= $(shell nproc)
PREFIX  ?= /usr/local

# Debian packages the build, the tests and the tools need (see README: Dependencies).
DEB_PACKAGES := g++ cmake ninja-build pkg-config libicu-dev libantlr4-runtime-dev antlr4 \
	googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-tidy \
	python3 python3-jsonschema python3-sqlglot time
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps lint pgo-profile build run test test-asan test-tsan test-fuzz fuzz fuzz-build bench clean install package

all: build

deps:
	@missing=$$(for p in $(DEB_PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; \
	  done); \
	if [ -n "$$missing" ]; then \
	  echo "installing:" $$missing; \
	  $(SUDO) apt-get update -qq && \
	  DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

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

build: $(PGO_STEP)
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release $(PGO_USE) >/dev/null
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	$(BUILD)/vestrel -file $(FILE)

# `make test`: the Release tests, then the unit and end-to-end tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, the threaded parts under ThreadSanitizer, and each fuzz target for
# 60 s with a fixed seed. Any sanitizer report fails the run: the code is built with
# -fno-sanitize-recover and the runtime options below end the process at the first report.
ASAN_BUILD := build-asan
TSAN_BUILD := build-tsan
FUZZ_BUILD := build-fuzz
FUZZ_SECONDS ?= 600
FUZZ_TARGETS := lexer_fuzz pipeline_fuzz fast_parser_fuzz handover_fuzz
# The threaded parts: WarnIfSlow (debug_test), the parse run and its large stack
# (parse_run_test), StringMap, the shared record texts (text_test), the JSON output (table_test),
# the walk ahead (fast_parser_test), records made in shared chunks (chunk_test), thread starting
# and the heap warmer (machine_test), the binary with helpers on, off and refused (faults_test).
TSAN_TESTS := debug_test parse_run_test orderedmap_test text_test table_test fast_parser_test \
	chunk_test machine_test faults_test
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
# ANTLR tool, none of our code.
SAN_SKIP := ^grammar_generated_current$$

test: deps build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory test-asan
	@$(MAKE) --no-print-directory test-tsan
	@$(MAKE) --no-print-directory test-fuzz

# Each sanitizer build is configured every time, so that its settings here always hold.
test-asan:
	cmake -S . -B $(ASAN_BUILD) $(GCC_SAN_CMAKE) -DVESTREL_SANITIZE=address,undefined >/dev/null
	cmake --build $(ASAN_BUILD) -j $(JOBS)
	$(SAN_ENV) ctest --test-dir $(ASAN_BUILD) --output-on-failure -j $(JOBS) -E '$(SAN_SKIP)'

test-tsan:
	cmake -S . -B $(TSAN_BUILD) $(GCC_SAN_CMAKE) -DVESTREL_SANITIZE=thread >/dev/null
	cmake --build $(TSAN_BUILD) -j $(JOBS) --target $(TSAN_TESTS)
	$(SAN_ENV) ctest --test-dir $(TSAN_BUILD) --output-on-failure -j $(JOBS) \
	  -R '^($(subst $(eval) ,|,$(TSAN_TESTS)))$$'

fuzz-build:
	cmake -S . -B $(FUZZ_BUILD) $(SAN_CMAKE) -DCMAKE_CXX_COMPILER=clang++ -DVESTREL_FUZZ=ON \
	  -DVESTREL_SANITIZE=address,undefined >/dev/null
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target $(FUZZ_TARGETS)

test-fuzz: fuzz-build
	tests/fuzz/run.sh $(FUZZ_BUILD) 60 fresh

# `make fuzz`: each target for FUZZ_SECONDS (default 600), growing its corpus in
# $(FUZZ_BUILD)/corpus across runs.
fuzz: deps fuzz-build
	tests/fuzz/run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) keep

# `make bench`: every figure in one run (see bench/README.md), 7 to 10 minutes.
# BENCH_BUILD (default build-bench) and BENCH_SIZES (MB, default 10 50 100 200) may be given.
bench: deps $(PGO_STEP)
	cmake -S . -B $(or $(BENCH_BUILD),build-bench) -G Ninja -DCMAKE_BUILD_TYPE=Release $(PGO_USE) \
	  -DVESTREL_BENCH=ON -DVESTREL_TESTS=OFF
	cmake --build $(or $(BENCH_BUILD),build-bench) -j $(JOBS)
	bench/run.sh $(or $(BENCH_BUILD),build-bench) $(BENCH_SIZES)

# `make lint`: clang-tidy with the checks of .clang-tidy over our own code (about 40 s); not part
# of `make test`.
lint: deps
	scripts/lint $(BUILD)

clean:
	rm -rf $(BUILD) $(PGO_BUILD) build-bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack
