// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>

// The window's texts are Chinese, so they are drawn with a Chinese face of
// the reader's region in every locale: outside a Chinese locale the
// desktop's fallback for Han characters is often a Japanese face, with other
// glyph shapes, centred full-width colons and other widths; and the same
// Han character is drawn differently in the mainland, Taiwan and Hong Kong.
namespace chinesefont {

// Whose glyph forms: the mainland's Simplified ones, or the Traditional
// ones of Taiwan or of Hong Kong and Macau.
enum class Region { Mainland, Taiwan, HongKong };

// The first of the usual faces of the region this machine has, or an empty
// string where it has none.
QString installedFace(Region region = Region::Mainland);

// The desktop's font with that face after its own families: what the
// desktop's font has glyphs for keeps its look, everything else, the Han
// characters and the full-width colons, comes from the Chinese face. A
// desktop font that is itself another region's Chinese face gets the
// region's face first, so that the Han characters take its forms.
QFont forChineseText(const QFont &desktop, Region region = Region::Mainland);

} // namespace chinesefont
