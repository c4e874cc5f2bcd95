# SPDX-License-Identifier: GPL-3.0-or-later
# Compile options shared by every target of the project.
add_library(zelmora_options INTERFACE)
target_compile_options(zelmora_options INTERFACE -Wall -Wextra -Wpedantic)
if(ZELMORA_WERROR)
    target_compile_options(zelmora_options INTERFACE -Werror)
endif()
if(ZELMORA_SANITIZE)
    target_compile_options(zelmora_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
                                                     -fno-sanitize-recover=undefined)
    target_link_options(zelmora_options INTERFACE -fsanitize=address,undefined)
endif()
# The fuzz build instruments every target of the project for libFuzzer; the fuzz targets link its
# driver themselves (fuzz/).
if(ZELMORA_FUZZ)
    target_compile_options(zelmora_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
# GCC 12 reports false -Wrestrict overlaps inside std::string concatenation at -O2 (GCC bug 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(zelmora_options INTERFACE -Wno-restrict)
endif()
