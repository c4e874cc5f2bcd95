# SPDX-License-Identifier: GPL-3.0-or-later
# The two commands of the README. Both install what is missing first.
.PHONY: run test package

JOBS ?= $(shell nproc 2>/dev/null || echo 2)

run:
	scripts/install-deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZELMORA_TESTS=OFF
	cmake --build build/release -j $(JOBS)
	scripts/start-zelmora build/release/zelmora

test:
	scripts/install-deps
	cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DZELMORA_SANITIZE=ON -DZELMORA_WERROR=ON -DZELMORA_BENCH=ON
	cmake --build build/test -j $(JOBS)
	scripts/run-tests build/test
	scripts/run-fuzz build/fuzz

# The Debian package zelmora_<version>_<arch>.deb, in build/release, from a Release build installed
# into /usr.
package:
	scripts/install-deps
	cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DZELMORA_TESTS=OFF -DCMAKE_INSTALL_PREFIX=/usr
	cmake --build build/release -j $(JOBS)
	cd build/release && cpack -G DEB
