#include "photograph.h"

#include <QImageReader>

Photograph::Photograph(QString path) : m_path(std::move(path))
{
    m_size = QImageReader(m_path).size();
}

const QImage &Photograph::covering(QSize area)
{
    const QSize wanted = area.boundedTo(m_size);
    const QSize have = m_decoded.size();
    if (have.width() >= wanted.width() && have.height() >= wanted.height())
        return m_decoded;
    QImageReader reader(m_path);
    // Past the first, partial decoding, decode it all rather than again at
    // every step of a resize.
    if (m_decoded.isNull())
        reader.setClipRect(QRect(QPoint(0, 0), wanted));
    m_decoded = reader.read().convertToFormat(QImage::Format_RGB32);
    return m_decoded;
}
