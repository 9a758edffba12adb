# The two commands of the README, and a few more for developers.
#   make run    install what building and running need, build the two
#               programs, start Tonescribe
#   make test   install that and what testing needs, build everything, run
#               every test
#   make bench  build and run the benchmarks and the application's measurements
#   make install  install tonescribe, tonescribe-analyse and the desktop's files
#   make package  a Debian package in build/release, checked with lintian
#   make asan / make tsan   the tests under the sanitizers
#   make fuzz   fuzz the analyser's reading and measures (FUZZ_SECONDS, 60)
#   make fuzz-long  FUZZ_RUNS (ten million) inputs on both cores, then replayed
#   make translations   update the catalogues in translations/ from the code,
#               the desktop entry and the metainfo (new texts come in
#               unfinished; see the README)
#   make format / make format-check   format the sources / check that they are
#               (clang-format 14; CLANG_FORMAT= names another binary of it)
#   make windows  Tonescribe for 64-bit Windows, cross-built with MinGW-w64:
#               the portable zip and the installer in build/windows
#               (scripts/windows/build.sh); the libraries it links are
#               cross-built from Debian's sources once, into a cache outside
#               the clone (make windows-deps, scripts/windows/deps.sh)
#   make windows-test   that, and its tests under wine (scripts/windows/test.sh)
#   make windows-check  a probe linked with the Windows libraries, under wine

PRESET ?= release
BUILD  := build/$(PRESET)


.PHONY: run test bench deps deps-run programs build install package asan tsan fuzz fuzz-long format format-check clean translations windows windows-test windows-deps windows-check

# The benchmarks are built where they measure something: not under the
# sanitizers.
BENCH := $(if $(filter release debug,$(PRESET)),ON,OFF)
# The ThreadSanitizer preset runs only the tests labelled `threads`, so it
# builds only those.
TARGETS := $(if $(filter tsan,$(PRESET)),--target threads_tests,)

deps:
	@bash scripts/install-deps.sh test

deps-run:
	@bash scripts/install-deps.sh run

build: deps
	cmake --preset $(PRESET) -DBUILD_TESTING=ON -DTONESCRIBE_BENCH=$(BENCH) >/dev/null
	cmake --build --preset $(PRESET) $(TARGETS)

# Only the programs: no tests, no benchmarks, nothing that testing needs.
programs: deps-run
	cmake --preset $(PRESET) -DBUILD_TESTING=OFF -DTONESCRIBE_BENCH=OFF >/dev/null
	cmake --build --preset $(PRESET) --target tonescribe tonescribe-analyse

run: programs
	$(BUILD)/tonescribe

install: build
	cmake --install $(BUILD)

package: build
	cd $(BUILD) && cpack
	lintian --tag-display-limit 0 $(BUILD)/tonescribe_*.deb

test: build
	ctest --preset $(PRESET)

bench: deps
	cmake --preset release -DBUILD_TESTING=ON -DTONESCRIBE_BENCH=ON >/dev/null
	cmake --build --preset release --target analysis_bench analyse_bench render_bench app_measure
	build/release/bench/analysis_bench
	build/release/bench/analyse_bench
	build/release/bench/render_bench
	build/release/bench/app_measure
	build/release/bench/app_measure 20 --system

windows:
	@bash scripts/install-deps.sh windows
	@bash scripts/windows/build.sh

windows-test:
	@bash scripts/install-deps.sh windows
	@bash scripts/windows/test.sh

windows-deps:
	@bash scripts/install-deps.sh windows
	@bash scripts/windows/deps.sh

windows-check:
	@bash scripts/install-deps.sh windows
	@bash scripts/windows/check.sh

asan:
	$(MAKE) test PRESET=asan

tsan:
	$(MAKE) test PRESET=tsan

# The formatting is clang-format 14's (Debian 12's); another version lays
# some lines out otherwise, so it is refused with the way to the right one.
CLANG_FORMAT ?= clang-format
CLANG_FORMAT_VERSION := 14
define check-clang-format
	@v=$$($(CLANG_FORMAT) --version 2>/dev/null | sed -n 's/.*version \([0-9]*\)\..*/\1/p'); \
	if [ "$$v" != "$(CLANG_FORMAT_VERSION)" ]; then \
	  echo "make: this project is formatted by clang-format $(CLANG_FORMAT_VERSION), and '$(CLANG_FORMAT)' is $${v:-not installed}." >&2; \
	  echo "      Install clang-format-$(CLANG_FORMAT_VERSION) and run: make $@ CLANG_FORMAT=clang-format-$(CLANG_FORMAT_VERSION)" >&2; \
	  exit 1; \
	fi
endef

format:
	$(check-clang-format)
	git ls-files '*.cpp' '*.h' | xargs $(CLANG_FORMAT) -i

format-check:
	$(check-clang-format)
	git ls-files '*.cpp' '*.h' | xargs $(CLANG_FORMAT) --dry-run --Werror

LUPDATE ?= /usr/lib/qt6/bin/lupdate
# Nls::Text marks a text as QCoreApplication::translate does.
LUPDATE_FLAGS := -silent -locations none -no-obsolete -tr-function-alias translate+=Text
TRANSLATED_SOURCES := app audio document display platform res tools view
translations: deps
	$(LUPDATE) $(LUPDATE_FLAGS) $(TRANSLATED_SOURCES) -ts translations/tonescribe_*.ts
	xgettext --from-code=UTF-8 --language=Desktop --keyword= --keyword=Name --keyword=GenericName \
	  --keyword=Comment --keyword=Keywords --package-name=tonescribe --no-location \
	  -o translations/po/tonescribe.pot res/org.tonescribe.Tonescribe.desktop
	xgettext --from-code=UTF-8 --its=/usr/share/gettext/its/metainfo.its --join-existing \
	  --no-location -o translations/po/tonescribe.pot res/org.tonescribe.Tonescribe.metainfo.xml
	for po in translations/po/*.po; do \
	  msgmerge --quiet --update --backup=none --no-location $$po translations/po/tonescribe.pot; \
	done

clean:
	rm -rf build

FUZZ_SECONDS ?= 60
# Each target runs FUZZ_SECONDS. New inputs go to build/fuzz/corpus and
# build/fuzz/encoded-corpus; the repository's corpora are only read. An input
# is at most a buffer's worth of file (16 KiB; its makings, 32 KiB).
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz --target analyse_fuzz analyse_encoded_fuzz
	mkdir -p build/fuzz/corpus build/fuzz/encoded-corpus
	build/fuzz/tests/analyse_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=16384 \
	  -malloc_limit_mb=64 -rss_limit_mb=1024 -print_final_stats=1 \
	  build/fuzz/corpus tests/fuzz/corpus tests/fuzz/kept-corpus
	build/fuzz/tests/analyse_encoded_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=32770 \
	  -malloc_limit_mb=64 -rss_limit_mb=1024 -print_final_stats=1 \
	  build/fuzz/encoded-corpus tests/fuzz/encoded-corpus

FUZZ_RUNS ?= 10000000
# A long run of the file target: built at -O2 with UndefinedBehaviorSanitizer
# alone (AddressSanitizer's cost would stretch ten million inputs over many
# hours), on both cores, FUZZ_RUNS inputs in all of at most 8 KiB (a header
# and up to a buffer); then every input it kept is replayed under
# AddressSanitizer by the fuzz build. Logs in build/fuzz-long/fuzz-*.log.
fuzz-long: deps
	cmake --preset fuzz-long >/dev/null
	cmake --build --preset fuzz-long --target analyse_fuzz
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz --target analyse_fuzz
	mkdir -p build/fuzz-long/corpus
	cd build/fuzz-long && tests/analyse_fuzz -jobs=2 -workers=2 -runs=$$(( $(FUZZ_RUNS) / 2 )) \
	  -max_len=8192 -malloc_limit_mb=64 -rss_limit_mb=1024 -print_final_stats=1 \
	  corpus ../../tests/fuzz/corpus ../../tests/fuzz/kept-corpus
	build/fuzz/tests/analyse_fuzz -runs=0 -malloc_limit_mb=64 -rss_limit_mb=1024 \
	  build/fuzz-long/corpus
