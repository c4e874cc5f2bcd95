// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file in no layer folder: refused.
#include "ui/Seam.h"
