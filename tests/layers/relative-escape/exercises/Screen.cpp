// SPDX-License-Identifier: GPL-3.0-or-later
// Reaches the program above it by a path that leaves its folder: refused.
#include "../app/Top.h"
