// SPDX-License-Identifier: GPL-3.0-or-later
// Beside it, in its own layer.
#include "Sheet.h"
