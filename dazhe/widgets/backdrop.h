// SPDX-FileCopyrightText: 2026 岚禾
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/contrast.h"

#include <QImage>
#include <QWidget>

#include <optional>
#include <vector>

// The window's client area: the photograph at its own size from the top-left
// corner, the highlight colour wherever the window is larger than it. The
// labels on it draw their text in the desktop's text colour where that is
// readable on the photograph behind them, and in black (or white) where it
// is not, as with a dark desktop palette: the photograph is light whatever
// the palette.
class Backdrop : public QWidget
{
    Q_OBJECT

public:
    // Any image is taken as RGB32, which widgets/photograph.h gives as it is.
    explicit Backdrop(const QImage &photo, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Where the desktop's font needs a larger form, the form and the
    // photograph are drawn this many times their size.
    void setScale(double scale);
    double scale() const { return m_scale; }

    // Where the labels on it are, in the order they were made.
    std::vector<QRect> labelPlaces() const;
    // The photograph's luminance behind the labels where they are now.
    contrast::Range behindLabels() const;
    // What that range is with the labels at these places at the scale, as
    // the build found it; the photograph is compiled in, so it holds while
    // they are there.
    void knowRangeBehind(std::vector<QRect> labelPlaces, double scale,
                         const contrast::Range &range);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void keepTextReadable();
    QRect inPhoto(const QRect &area) const;

    // Whole from the moment the backdrop is made.
    QImage m_photo;
    double m_scale = 1;
    struct KnownRange
    {
        std::vector<QRect> labelPlaces;
        double scale;
        contrast::Range range;
    };
    std::optional<KnownRange> m_knownRange;
    // Set while the backdrop changes its own palette, which it then need
    // not answer.
    bool m_settingPalette = false;
};
