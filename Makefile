# make run   installs what is missing, builds, and starts the program on its demonstration data file
# make test  the same, then runs every test
# make test-fonts  the tests that print or measure texts again, with the DejaVu fonts alone
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: all deps configure build run test test-fonts clean

all: build

deps:
	@./scripts/install-deps.sh

$(BUILD)/build.ninja: | deps
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: deps $(BUILD)/build.ninja
	cmake --build $(BUILD) -j $(JOBS)

run: build
	$(BUILD)/src/mirl $(ARGS)

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

test-fonts: build
	cd $(BUILD) && FONTCONFIG_FILE=$(abspath $(BUILD))/tests/dejavu-only.conf QT_QPA_PLATFORM=offscreen \
		ctest -L text-layout --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD)
