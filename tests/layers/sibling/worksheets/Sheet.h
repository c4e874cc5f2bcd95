// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A worksheet window that reaches the exercise screens, a layer above it: refused.
#include "exercises/Screen.h"
