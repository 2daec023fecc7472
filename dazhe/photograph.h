#pragma once

#include <QImage>
#include <QString>

// The background photograph, decoded only as far as the window shows it:
// at the starting size that is about a third of the picture, and the rest
// is decoded the first time the window grows beyond it.
class Photograph
{
public:
    explicit Photograph(QString path);

    // The whole picture's size.
    QSize size() const { return m_size; }

    // The picture from its top-left corner, decoded at least over the given
    // area (or wholly, where the area is larger than the picture).
    const QImage &covering(QSize area);

private:
    QString m_path;
    QSize m_size;
    QImage m_decoded;
};
