# A thin front over the CMake presets.
#
#   make         builds the libraries into dist/
#   make test    runs every test
#   make bench   prints what each effect costs
#   make fuzz    runs each fuzzer for FUZZ_SECONDS
#   make format  formats the sources
#   make tidy    runs clang-tidy over the sources
#   make pictures  captures the editors into docs/pictures/

.PHONY: all test test-packages test-format tidy test-libraries test-linux test-win64 test-win32 bench fuzz format pictures clean
.NOTPARALLEL:

FUZZ_SECONDS ?= 180
SOURCES = $(shell find bench config core dsp editor effects gfx gui tests -name '*.cpp' -o -name '*.h')

# $(call build,PRESET,TARGETS)
build = cmake --preset $(1) --log-level=WARNING >/dev/null && cmake --build build/$(1) --target $(2)

all:
	@tools/install-packages build
	rm -rf dist
	$(call build,win64,install)
	$(call build,win32,install)

test: test-format tidy test-libraries test-linux test-win64 test-win32
	$(call build,win64,bench)
	tools/wine 64 build/win64/bench.exe --once
	@echo "All tests passed."

test-packages:
	@tools/install-packages build test

test-format: test-packages
	@clang-format --dry-run --Werror $(SOURCES) || { echo "Run 'make format' to mend this."; exit 1; }

tidy: test-packages
	tools/tidy

test-libraries: all
	tools/check-libraries dist/*.dll

test-linux: test-packages
	$(call build,asan,tests)
	ctest --test-dir build/asan --output-on-failure --no-tests=error --parallel 4 --timeout 900
	$(call build,tsan,host_tests)
	setarch -R build/tsan/host_tests --gtest_brief=1 --gtest_filter='*threads*'

test-win64: test-packages
	$(call build,win64,tests)
	tools/test-windows 64

test-win32: test-packages
	$(call build,win32,tests)
	tools/run-32bit . tools/test-windows 32

bench: test-packages
	$(call build,win64,bench)
	tools/wine 64 build/win64/bench.exe

fuzz:
	@tools/install-packages build test fuzz
	$(call build,fuzz,tests)
	for fuzzer in build/fuzz/*_fuzzer; do \
	  seeds=tests/fuzz/corpus/$$(basename $$fuzzer _fuzzer); mkdir -p $$fuzzer.corpus $$seeds; \
	  $$fuzzer -max_total_time=$(FUZZ_SECONDS) -artifact_prefix=$$fuzzer- $$fuzzer.corpus $$seeds || exit 1; \
	done

format: test-packages
	@clang-format -i $(SOURCES)

pictures:
	@tools/install-packages build test pictures
	$(call build,win64,host_tests)
	mkdir -p build/pictures docs/pictures
	ZEMU_PICTURES=build/pictures tools/wine 64 build/win64/host_tests.exe --gtest_brief=1 --gtest_filter='*lights_follow*'
	for picture in build/pictures/*_2.ppm; do \
	  convert $$picture -strip docs/pictures/$$(basename $$picture _2.ppm).png || exit 1; \
	done

clean:
	rm -rf build dist
