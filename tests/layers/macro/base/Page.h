// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An include the check cannot read: refused.
#define ZELMORA_TOP "app/Top.h"
#include ZELMORA_TOP
