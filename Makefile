# vestrel: build, run and test. `make run` and `make test` do all the set-up on a fresh Debian 12.
BUILD   ?= build
FILE    ?= examples/customer.sql
JOBS    ?= $(shell nproc)
PREFIX  ?= /usr/local

# Debian packages the build, the tests and the tools need (see README: Dependencies).
DEB_PACKAGES := g++ cmake ninja-build pkg-config libicu-dev libantlr4-runtime-dev antlr4 \
	googletest libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev \
	python3 python3-jsonschema time
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: all deps build run test bench clean install package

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

$(BUILD)/build.ninja:
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Release

build: $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: deps build
	$(BUILD)/vestrel -file $(FILE)

test: deps build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: deps
	cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DVESTREL_BENCH=ON -DVESTREL_TESTS=OFF
	cmake --build build-bench -j $(JOBS)
	bench/run.sh build-bench

clean:
	rm -rf $(BUILD) build-bench

install: build
	cmake --install $(BUILD) --prefix $(PREFIX)

package: build
	cd $(BUILD) && cpack
