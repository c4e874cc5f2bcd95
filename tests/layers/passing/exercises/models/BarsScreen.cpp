// SPDX-License-Identifier: GPL-3.0-or-later
#include "BarsScreen.h"
#include "exercises/models/BarsScreen.h"
#include <QLabel>

#include "BarsScreen.moc"
