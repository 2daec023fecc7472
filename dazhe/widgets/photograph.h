#pragma once

#include <QImage>
#include <QString>

#include <future>

// The background photograph, decoded only as far as the window shows it:
// at the starting size that is about a third of the picture, and the rest
// is decoded the first time the window grows beyond it. The first part is
// decoded on a worker thread while the window is built, so it is ready by
// the first paint.
class Photograph
{
public:
    Photograph(QString path, QSize firstArea);
    ~Photograph();

    // The whole picture's size.
    QSize size();

    // The picture from its top-left corner, decoded at least over the given
    // area (or wholly, where the area is larger than the picture).
    const QImage &covering(QSize area);

private:
    struct Decoded
    {
        QSize size;
        QImage image;
    };
    static Decoded decode(const QString &path, QSize area);
    void collect();

    QString m_path;
    QSize m_size;
    QImage m_decoded;
    std::future<Decoded> m_pending;
};
