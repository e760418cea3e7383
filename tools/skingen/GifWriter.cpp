/*
 * Writes a QImage as a single-frame GIF through giflib. Pixels are sorted by alpha into opaque and
 * transparent; the opaque ones alone are reduced with GifQuantizeBuffer, and one palette entry
 * after the used colours becomes the transparent index. The indices are then streamed line by
 * line. m_error is cleared at the start of each write and set by the failure that stops it, so
 * errorString tells only about the latest call.
 */
#include "GifWriter.h"

#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <vector>

namespace zac {

namespace {

// The median cut works on 5 bits per channel; a small ordered dither before it turns the steps of a gentle
// gradient into a fine texture instead of visible bands.
constexpr std::array<std::array<int, 4>, 4> Bayer{{{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}}};

// Bayer entries 0 to 15 map to (2e - 15) / 4, truncated toward zero, giving offsets from -3 to 3:
// entry 0 gives -3, entry 8 gives 0, entry 15 gives 3. The sum is clamped to a byte.
GifByteType dithered(int value, int x, int y)
{
    const int offset = (Bayer[static_cast<size_t>(y % 4)][static_cast<size_t>(x % 4)] * 2 - 15) / 4;
    return static_cast<GifByteType>(std::clamp(value + offset, 0, 255));
}

} // namespace

// The palette size is clamped to 2 to 256 entries, the range a GIF colour table allows.
GifWriter::GifWriter(int maxColours, bool dither) : m_maxColours(std::clamp(maxColours, 2, 256)), m_dither(dither)
{
}

bool GifWriter::write(const QImage &source, const QString &path)
{
    m_error.clear();
    // ARGB32 lets each scanline be read as QRgb words, with colours not premultiplied by alpha.
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const int width = image.width();
    const int height = image.height();
    // GIF stores width and height in 16 bits.
    if (width <= 0 || height <= 0 || width > 65535 || height > 65535) {
        m_error = QStringLiteral("%1: unusable image size").arg(path);
        return false;
    }

    // Collect the opaque pixels; only they take part in the colour reduction.
    std::vector<GifByteType> reds, greens, blues;
    // One flag per pixel in row-major order; later it tells which pixels take the next reduced
    // colour.
    std::vector<bool> opaque(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            // Alpha below 128 counts as transparent; the pixel's colour is dropped.
            if (qAlpha(pixel) < 128)
                continue;
            opaque[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)] = true;
            if (m_dither) {
                reds.push_back(dithered(qRed(pixel), x, y));
                greens.push_back(dithered(qGreen(pixel), x, y));
                blues.push_back(dithered(qBlue(pixel), x, y));
            } else {
                reds.push_back(static_cast<GifByteType>(qRed(pixel)));
                greens.push_back(static_cast<GifByteType>(qGreen(pixel)));
                blues.push_back(static_cast<GifByteType>(qBlue(pixel)));
            }
        }
    }
    // True when at least one pixel was dropped.
    const bool transparent = reds.size() < opaque.size();

    std::array<GifColorType, 256> colours{};
    std::vector<GifByteType> reduced(reds.size());
    int used = 0;
    if (!reds.empty()) {
        // One entry is kept back for the transparent colour: 256 allowed colours become 255.
        int mapSize = transparent ? std::min(m_maxColours, 255) : m_maxColours;
        // The opaque pixels are passed as a 1-pixel-high strip; mapSize goes in as the limit and
        // comes back as the map size used.
        if (GifQuantizeBuffer(static_cast<unsigned>(reds.size()), 1, &mapSize, reds.data(), greens.data(), blues.data(),
                              reduced.data(), colours.data()) == GIF_ERROR) {
            m_error = QStringLiteral("%1: colour reduction failed").arg(path);
            return false;
        }
        // The number of colours is taken from the largest index actually produced.
        used = *std::max_element(reduced.begin(), reduced.end()) + 1;
    }
    // The transparent colour takes the first entry after the used ones: with 200 colours it is
    // index 200 and there are 201 entries.
    const int transparentIndex = transparent ? used : -1;
    const int entries = used + (transparent ? 1 : 0);
    // GIF colour tables hold a power of two of at least 2 entries: 201 entries need 8 bits and 256
    // slots. A fully transparent image has one entry and gets a 2-slot table.
    const int mapEntries = 1 << std::max(1, GifBitSize(entries));
    // Unused slots, including the transparent one, are set to black.
    for (int i = used; i < mapEntries; ++i)
        colours[static_cast<size_t>(i)] = GifColorType{0, 0, 0};

    std::vector<GifPixelType> indices(opaque.size());
    size_t next = 0;
    // Reduced colours are taken in the order they were collected, which matches this row-major
    // walk.
    for (size_t i = 0; i < opaque.size(); ++i)
        indices[i] = opaque[i] ? reduced[next++] : static_cast<GifPixelType>(transparentIndex);

    ColorMapObject *map = GifMakeMapObject(mapEntries, colours.data());
    if (!map) {
        m_error = QStringLiteral("%1: out of memory").arg(path);
        return false;
    }
    int error = 0;
    // Passing false lets an existing file be overwritten.
    GifFileType *gif = EGifOpenFileName(QFile::encodeName(path).constData(), false, &error);
    if (!gif) {
        GifFreeMapObject(map);
        m_error = QStringLiteral("%1: %2").arg(path, QString::fromLatin1(GifErrorString(error)));
        return false;
    }
    // Transparency needs the GIF89a graphics control extension.
    EGifSetGifVersion(gif, transparent);
    // The colour resolution is the map's bit depth; the background index is 0.
    bool ok = EGifPutScreenDesc(gif, width, height, map->BitsPerPixel, 0, map) == GIF_OK;
    if (ok && transparent) {
        // No disposal, no user input, no delay, and the transparent index.
        GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, transparentIndex};
        GifByteType extension[4];
        const size_t length = EGifGCBToExtension(&control, extension);
        ok = EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK;
    }
    // One image covering the whole screen, not interlaced, with no local colour map.
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < height; ++y)
        ok = EGifPutLine(gif, indices.data() + static_cast<size_t>(y) * static_cast<size_t>(width), width) == GIF_OK;
    // giflib's error is saved before closing.
    if (!ok)
        error = gif->Error;
    int closeError = 0;
    // The file is closed even after a failure; a close error is reported only when writing had
    // succeeded, so the first error is kept.
    if (EGifCloseFile(gif, &closeError) != GIF_OK && ok) {
        ok = false;
        error = closeError;
    }
    GifFreeMapObject(map);
    if (!ok) {
        m_error = QStringLiteral("%1: %2").arg(path, QString::fromLatin1(GifErrorString(error)));
        return false;
    }
    // giflib creates its files readable by their owner alone; a build output is read by all.
    if (!QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser |
                                         QFile::ReadGroup | QFile::ReadOther)) {
        m_error = QStringLiteral("%1: its permissions cannot be set").arg(path);
        return false;
    }
    return true;
}

} // namespace zac
