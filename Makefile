# The two set-up commands: `make run` runs the example session, `make test` runs every test
# (a plain build, then a build under AddressSanitizer and UndefinedBehaviorSanitizer).
PACKAGES := g++ cmake ninja-build libboost-dev libgeos-dev nlohmann-json3-dev libgtest-dev libgmock-dev libbenchmark-dev
JOBS := $(shell nproc)
BUILD := build
ASAN_BUILD := build-asan
OUT := out

.PHONY: run test deps build build-asan bench clean

deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "install ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  if [ "$$(id -u)" = "0" ]; then \
	    apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $$missing; \
	  else \
	    echo "Missing packages. Run: sudo apt-get install -y$$missing"; exit 1; \
	  fi; \
	fi

build: deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
	cmake --build $(BUILD) -j $(JOBS)

build-asan: deps
	cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBEAM_SANITIZE=ON -DBEAM_BENCH=OFF
	cmake --build $(ASAN_BUILD) -j $(JOBS)

# Every session in examples/ runs on the example project; a session names another floor in a
# leading comment "; drawing: examples/F.json" (the example floor otherwise).
run: build
	@mkdir -p $(OUT)
	@set -e; for s in examples/*.scr; do \
	  n=$$(basename $$s .scr); \
	  d=$$(sed -n 's/^; drawing: *//p' $$s | head -1); d=$${d:-examples/floor.json}; \
	  echo "== $$s on $$d"; \
	  ./$(BUILD)/bin/beamhost --project examples/project.json --drawing $$d $$s \
	    --save $(OUT)/$$n.json --svg $(OUT)/$$n.svg --records $(OUT)/$$n.records.json; \
	  echo "Drawing written to $(OUT)/$$n.json, plan written to $(OUT)/$$n.svg, records to $(OUT)/$$n.records.json"; \
	done

test: build build-asan
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)
	cd $(ASAN_BUILD) && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bin/bench_*; do $$b; done

clean:
	rm -rf $(BUILD) $(ASAN_BUILD) $(OUT)
