# The two commands of the README, and a few more for developers.
#   make run    install what is missing, build, start Tonescribe
#   make test   install what is missing, build, run every test
#   make bench  build and run the benchmarks and the application's measurements
#   make install  install tonescribe, tonescribe-analyse and the desktop's files
#   make package  a Debian package in build/release, checked with lintian
#   make asan / make tsan   the tests under the sanitizers
#   make fuzz   fuzz the analyser's reading and measures (FUZZ_SECONDS, 60)
#   make format / make format-check   format the sources / check that they are

PRESET ?= release
BUILD  := build/$(PRESET)

.PHONY: run test bench deps build install package asan tsan fuzz format format-check clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET)

run: build
	$(BUILD)/tonescribe

install: build
	cmake --install $(BUILD)

package: build
	cd $(BUILD) && cpack
	lintian --tag-display-limit 0 $(BUILD)/tonescribe_*.deb

test: build
	ctest --preset $(PRESET)

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target analysis_bench analyse_bench render_bench app_measure
	build/release/bench/analysis_bench
	build/release/bench/analyse_bench
	build/release/bench/render_bench
	build/release/bench/app_measure
	build/release/bench/app_measure 20 --system

asan:
	$(MAKE) test PRESET=asan

tsan:
	$(MAKE) test PRESET=tsan

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

clean:
	rm -rf build

FUZZ_SECONDS ?= 60
# New inputs go to build/fuzz/corpus; the repository's corpus is only read.
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz --target analyse_fuzz
	mkdir -p build/fuzz/corpus
	build/fuzz/tests/analyse_fuzz -max_total_time=$(FUZZ_SECONDS) -malloc_limit_mb=64 \
	  -rss_limit_mb=1024 -print_final_stats=1 build/fuzz/corpus tests/fuzz/corpus
