// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pure code that reaches the screen beside it by its bare name: refused.
#include "BarsScreen.h"
