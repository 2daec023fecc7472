#pragma once

#include "photograph.h"

#include <QWidget>

// The window's client area: the photograph at its own size from the top-left
// corner, the highlight colour wherever the window is larger than it.
class Backdrop : public QWidget
{
    Q_OBJECT

public:
    explicit Backdrop(const QString &photoPath, QWidget *parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Photograph m_photo;
};
