# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made by CPack: `cpack -G DEB` in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr (the Makefile's `make package` does both). The program finds its
# module and sounds relative to itself, so the paths compiled in follow the prefix configured.
set(CPACK_PACKAGE_NAME zelmora)
set(CPACK_PACKAGE_VENDOR "${ZELMORA_MAKER_NAME}")
set(CPACK_PACKAGE_CONTACT "${ZELMORA_MAKER_NAME} <${ZELMORA_MAKER_MAIL}>")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZELMORA_MAKER_WEB}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "number exercises within 20 for the first school year")
set(CPACK_PACKAGE_DESCRIPTION
    "Zelmora is a full-screen program, in Italian, of 27 number exercises for
children in their first school year, with all numbers from 0 to 20: additions
and subtractions, composing 20, numbers in digits and in words, tens-and-units
drawings, an abacus, comparing, neighbours, ordering, number bars and a number
line. Each exercise asks one question at a time, shows a happy or a sad face,
plays a sound and counts right and wrong answers, and keeps a summary of the
questions missed, which can be printed. Questions are read aloud where the
system has an Italian voice; whiteboard mode puts keys on the screen.
Teachers print random worksheets with their corrections, and picture
worksheets, or save them as PDF; a code on each sheet makes it again.")
set(CPACK_PACKAGING_INSTALL_PREFIX "${CMAKE_INSTALL_PREFIX}")
set(CPACK_STRIP_FILES ON)
# Stripped as Debian's dh_strip strips: CMake's plain strip leaves the compilers' notes in .comment
# and .note (the C runtime's objects bring their own, whatever the flags).
find_program(ZELMORA_STRIP NAMES ${CMAKE_STRIP} strip REQUIRED)
set(_stripped "${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:zelmora>"
              "${CMAKE_INSTALL_LIBDIR}/zelmora/$<TARGET_FILE_NAME:zelmora_media>"
              "${CMAKE_INSTALL_LIBDIR}/zelmora/$<TARGET_FILE_NAME:zelmora_voice>")
string(CONFIGURE [[
if(CMAKE_INSTALL_DO_STRIP)
    foreach(file IN ITEMS @_stripped@)
        execute_process(COMMAND "@ZELMORA_STRIP@" --remove-section=.comment --remove-section=.note
                                "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${file}" COMMAND_ERROR_IS_FATAL ANY)
    endforeach()
endif()
]] _strip_notes @ONLY)
install(CODE "${_strip_notes}")

set(CPACK_DEBIAN_PACKAGE_NAME zelmora)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)   # zelmora_<version>_<arch>.deb
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# control and md5sums with the modes Debian wants (0644), whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The libraries the program and its module link come from dpkg-shlibdeps (libqt6svg6 among them,
# which also brings the SVG icon and image plugins); what they load at run time is named here: Qt's
# platform plugins, Qt's SQLite and PostgreSQL drivers for the class diary (the latter for a school
# lab's server), Qt's Italian catalogue and the fonts the pages are laid out with ("Arial" is
# Liberation Sans).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, libqt6sql6-psql, qt6-translations-l10n, fonts-liberation2")
# The Italian voice that reads the questions aloud: the speech server and espeak-ng's voices (the
# module's client library, libspeechd2, is among the libraries above). Without them the program
# runs as before, with no speaker button.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, speech-dispatcher, speech-dispatcher-espeak-ng")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
set(CPACK_GENERATOR DEB)

include(CPack)
