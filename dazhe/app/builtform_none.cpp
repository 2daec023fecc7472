// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/builtform.h"

#include "window/prefit.h"

const Prefit &builtForm()
{
    static const Prefit none;
    return none;
}
