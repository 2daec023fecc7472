// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/chinesefont.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>
#include <span>

namespace chinesefont {

namespace {

using Faces = std::span<const char16_t *const>;

// Best first, in the order each region's desktops prefer them.
constexpr const char16_t *mainland[] = {
    u"Noto Sans CJK SC",    u"Source Han Sans SC", u"Source Han Sans CN", u"WenQuanYi Micro Hei",
    u"WenQuanYi Zen Hei",   u"Microsoft YaHei UI", u"Microsoft YaHei",    u"SimSun",
    u"Droid Sans Fallback", u"AR PL UMing CN",
};
constexpr const char16_t *taiwan[] = {
    u"Noto Sans CJK TC",
    u"Source Han Sans TC",
    u"Source Han Sans TW",
    u"Microsoft JhengHei UI",
    u"Microsoft JhengHei",
    u"PMingLiU",
    u"MingLiU",
    u"AR PL UMing TW",
};
constexpr const char16_t *hongKong[] = {
    u"Noto Sans CJK HK",   u"Source Han Sans HC", u"Source Han Sans HK", u"Microsoft JhengHei UI",
    u"Microsoft JhengHei", u"MingLiU_HKSCS",      u"AR PL UMing HK",
};
constexpr Faces everyRegion[] = {mainland, taiwan, hongKong};

Faces facesOf(Region region)
{
    return everyRegion[static_cast<std::size_t>(region)];
}

bool isFaceOf(const QString &family, Faces faces)
{
    return std::any_of(faces.begin(), faces.end(),
                       [&family](const char16_t *face) { return family == QStringView(face); });
}

} // namespace

QString installedFace(Region region)
{
    // Each region's is looked up when first asked for: at start-up the
    // program asks for its own region's alone. Only the GUI thread asks.
    static std::array<std::optional<QString>, 3> found;
    std::optional<QString> &face = found[static_cast<std::size_t>(region)];
    if (!face) {
        face.emplace();
        for (const char16_t *candidate : facesOf(region)) {
            const QString name = QString::fromUtf16(candidate);
            if (QFontDatabase::hasFamily(name)) {
                *face = name;
                break;
            }
        }
    }
    return *face;
}

QFont forChineseText(const QFont &desktop, Region region)
{
    // A desktop font drawn in the region's face already (as in a Chinese
    // locale) is left as it is: a second family would only make every text
    // look its glyphs up twice.
    const QString drawnWith = QFontInfo(desktop).family();
    if (isFaceOf(drawnWith, facesOf(region)))
        return desktop;
    const QString face = installedFace(region);
    QStringList families = desktop.families();
    if (families.isEmpty())
        families.append(desktop.family());
    if (face.isEmpty() || families.contains(face))
        return desktop;
    const bool anotherRegions =
        std::any_of(std::begin(everyRegion), std::end(everyRegion),
                    [&drawnWith](Faces faces) { return isFaceOf(drawnWith, faces); });
    if (anotherRegions)
        families.prepend(face);
    else
        families.append(face);
    QFont font = desktop;
    font.setFamilies(families);
    return font;
}

} // namespace chinesefont
