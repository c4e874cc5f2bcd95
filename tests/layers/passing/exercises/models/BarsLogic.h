// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pure code in a screen's folder.
#include "worksheets/generators/Kinds.h"
