// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A seam that reaches up into the ground: the layer check must refuse it.
#include "base/App.h"
