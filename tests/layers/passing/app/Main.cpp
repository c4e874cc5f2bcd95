// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Main.h"
#include "diary/Diary.h"
#include "numbers/Words.h"
