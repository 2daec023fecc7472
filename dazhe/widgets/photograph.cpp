#include "widgets/photograph.h"

#include <QImageReader>

Photograph::Photograph(QString path, QSize firstArea) : m_path(std::move(path))
{
    m_pending = std::async(std::launch::async, &Photograph::decode, m_path, firstArea);
}

Photograph::~Photograph()
{
    if (m_pending.valid())
        m_pending.wait();
}

// Decodes the part over the area from the top-left corner, or the whole
// picture for an empty area.
Photograph::Decoded Photograph::decode(const QString &path, QSize area)
{
    QImageReader reader(path);
    Decoded decoded{reader.size(), {}};
    if (!area.isEmpty())
        reader.setClipRect(QRect(QPoint(0, 0), area.boundedTo(decoded.size)));
    decoded.image = reader.read().convertToFormat(QImage::Format_RGB32);
    return decoded;
}

void Photograph::collect()
{
    if (!m_pending.valid())
        return;
    Decoded decoded = m_pending.get();
    m_size = decoded.size;
    m_decoded = std::move(decoded.image);
}

QSize Photograph::size()
{
    collect();
    return m_size;
}

const QImage &Photograph::covering(QSize area)
{
    collect();
    const QSize wanted = area.boundedTo(m_size);
    const QSize have = m_decoded.size();
    if (have.width() < wanted.width() || have.height() < wanted.height()) {
        // Past the first part, decode it all rather than again at every step
        // of a resize.
        m_decoded = decode(m_path, QSize()).image;
    }
    return m_decoded;
}
