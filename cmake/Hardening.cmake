# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with (dpkg-buildflags, hardening=+all), for every target
# of the project: stack protector, format checks, position-independent executables, read-only
# relocations bound at start-up, and fortified C library calls.
include(CheckPIESupported)
check_pie_supported(LANGUAGES CXX)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)

add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
add_link_options(LINKER:-z,relro LINKER:-z,now)
# _FORTIFY_SOURCE works only with optimisation, so not in Debug builds; nor with the sanitizers,
# which check those calls themselves. Undefined first, so a compiler that defines it by default
# does not warn about the redefinition.
if(NOT ZELMORA_SANITIZE)
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
endif()
