# The two commands of the README, and a few more for developers.
#   make run    install what is missing, build, start Tonescribe
#   make test   install what is missing, build, run every test
#   make bench  build and run the benchmarks
#   make asan / make tsan   the tests under the sanitizers

PRESET ?= release
BUILD  := build/$(PRESET)

.PHONY: run test bench deps build asan tsan format clean

deps:
	@bash scripts/install-deps.sh

build: deps
	cmake --preset $(PRESET) >/dev/null
	cmake --build --preset $(PRESET)

run: build
	@if [ -x $(BUILD)/tonescribe ]; then exec $(BUILD)/tonescribe; \
	else echo "The Tonescribe window is not built yet; so far there is the command-line analyser: $(BUILD)/tonescribe-analyse FILE"; exit 1; fi

test: build
	ctest --preset $(PRESET)

bench: deps
	cmake --preset release >/dev/null
	cmake --build --preset release --target analysis_bench render_bench
	build/release/bench/analysis_bench
	build/release/bench/render_bench

asan:
	$(MAKE) test PRESET=asan

tsan:
	$(MAKE) test PRESET=tsan

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

clean:
	rm -rf build
