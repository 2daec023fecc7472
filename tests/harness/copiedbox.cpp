// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "harness/copiedbox.h"

// The program's own copy: the prompt as the program wrote it.
QString copiedBox()
{
    return u"---------------------------\n说明\n---------------------------\n"
           u"第一行\r\n第二行\n---------------------------\n确定\n"
           u"---------------------------\n"_qs;
}
