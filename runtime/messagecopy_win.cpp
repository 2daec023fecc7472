// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "runtime/messagecopy.h"

// Qt's message box copies itself here, with the prompt as the box shows it.
void copyOnCtrlC(MessageDialog *) {}
