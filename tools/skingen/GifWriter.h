#pragma once

#include <QImage>
#include <QString>

namespace zac {

// Writes a QImage as a single-frame GIF. Colours are reduced with giflib's median cut, which keeps soft
// gradients smooth and the files small; pixels with alpha below one half become the transparent colour.
class GifWriter final
{
public:
    explicit GifWriter(int maxColours = 256, bool dither = false);

    bool write(const QImage &image, const QString &path);
    QString errorString() const { return m_error; }

private:
    int m_maxColours;
    bool m_dither;
    QString m_error;
};

} // namespace zac
