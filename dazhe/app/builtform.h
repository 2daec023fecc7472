// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

struct Prefit;

// The form as the build fitted it on the machine it was built on
// (tools/makeformfit.cpp), for the window to take where it measures from the
// same font, style and texts. A cross build cannot run what it builds: its
// prefit has no places and is never taken.
const Prefit &builtForm();
