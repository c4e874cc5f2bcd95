// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every page of the program in one table, one row per page (see base/ScreenRow.h for its shape).
#include "base/ScreenRow.h"

namespace zelmora {

ScreenTable screenRegistry();
const ScreenRow* findScreen(const QString& name);

}   // namespace zelmora
