# The two commands of the README. Both install what is missing first.
JOBS ?= $(shell nproc)

.PHONY: run test test-asan fuzz build deps screenshots format format-check bench-process clean

deps:
	@scripts/install-deps.sh

build: deps
	cmake --preset release >/dev/null
	cmake --build --preset release -j $(JOBS)

run: build
	./build/release/app/korsavin

test: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS)
	ctest --preset dev

test-asan: deps
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan

# The fuzz targets of tests/fuzz (clang, libFuzzer, ASan + UBSan), in their own build folder,
# each run for FUZZ_SECONDS; fails on any finding.
FUZZ_SECONDS ?= 60
fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build --preset fuzz -j $(JOBS)
	scripts/run-fuzz.sh $(FUZZ_SECONDS)

# A PNG of every panel and box in its main states, drawn by the software renderer, and one
# contact sheet of them all (screens/contact_sheet.png).
screenshots: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target kv_screens
	mkdir -p screens && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy build/dev/tests/screens/kv_screens $(CURDIR)/screens

# The game's own process in a virtual X display beside bare SDL programs (bench/process.cpp):
# CPU, updates, memory and start-up as a player runs it. About nine minutes.
bench-process: deps
	cmake --preset dev >/dev/null
	cmake --build --preset dev -j $(JOBS) --target bench_process korsavin
	build/dev/bench/bench_process --benchmark_counters_tabular=true $(BENCH_ARGS)

# The C++ sources laid out by clang-format (.clang-format); format-check fails, naming the files,
# when one is not.
format: deps
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check: deps
	scripts/format-check.sh

clean:
	rm -rf build
