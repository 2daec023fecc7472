#pragma once

#include <QFont>
#include <QString>

// The window's texts are Simplified Chinese, so they are drawn with a
// Simplified Chinese face in every locale: outside a Chinese locale the
// desktop's fallback for Han characters is often a Japanese face, with other
// glyph shapes, centred full-width colons and other widths.
namespace chinesefont {

// The first of the usual Simplified Chinese faces this machine has, or an
// empty string where it has none.
QString installedFace();

// The desktop's font with that face after its own families: what the
// desktop's font has glyphs for keeps its look, everything else, the Han
// characters and the full-width colons, comes from the Chinese face.
QFont forChineseText(const QFont &desktop);

} // namespace chinesefont
