// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "harness/copiedbox.h"

// The prompt as the program wrote it, CR LF line breaks and all.
QString copiedBox(const QString &prompt)
{
    const QString rule = u"---------------------------\n"_qs;
    return rule + u"说明\n"_qs + rule + prompt + u'\n' + rule + u"确定   \n"_qs + rule;
}
