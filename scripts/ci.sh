# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the scripts that decide whether a test that prints, speaks or packages for real can
# run: on CI such a test may not be skipped, it fails with its reason instead (the C++ tests decide
# the same in tests/support/NeededOnCi.h). A CI run has the variable CI set to anything but "", "0"
# or "false"; .ci/run sets CI=true.
on_ci() {
  local value=${CI:-}
  value=${value,,}
  [ -n "$value" ] && [ "$value" != 0 ] && [ "$value" != false ]
}
