#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace zac {

struct SkinPalette;

// Writes the whole artwork set into an application folder: the three skin folders, the built-in pictures
// under images/, and the two sounds. Every picture is drawn twice: at the design's size and at twice its
// size (the "@2x" file beside it, for screens of 150 % and 200 %). Every picture is read back with Qt's own
// reader and compared.
class ArtworkWriter final
{
public:
    explicit ArtworkWriter(const QString &folder);

    bool run();
    QStringList errors() const { return m_errors; }
    QStringList written() const { return m_written; }

private:
    struct GifStyle
    {
        int colours;
        bool dither;
    };
    // Gradient backgrounds get the full palette and a fine dither; small pieces need far fewer colours.
    static constexpr GifStyle Backdrop{256, true};
    static constexpr GifStyle Control{64, false};
    static constexpr GifStyle Icon{128, false};
    static constexpr GifStyle Line{16, false};
    static constexpr GifStyle Miniature{256, false}; // scaled pictures: dithering would only add noise

    static const SkinPalette *paletteFor(const QString &folder);
    template <std::size_t N>
    bool matchesManifest(const QStringList &drawn, const std::array<std::string_view, N> &listed, const QString &kind);
    bool writeSkin(const SkinPalette &palette, qreal scale);
    bool writeBuiltins(qreal scale);
    bool writeSounds();
    // The program icon at the usual sizes of the desktop's icon theme, under icons/hicolor/.
    bool writeThemeIcons();
    // The file of a picture at a scale: "main.gif" at 1, "main@2x.gif" (which Qt reads at twice the density)
    // at 2.
    static QString scaledName(const QString &relativePath, qreal scale);
    bool writeGif(const QString &relativePath, const QImage &image, GifStyle style);
    bool writePng(const QString &relativePath, const QImage &image);
    bool writeWav(const QString &relativePath, const std::vector<std::int16_t> &samples);
    bool verify(const QString &path, const QImage &expected);
    bool fail(const QString &message);

    QDir m_folder;
    QStringList m_errors;
    QStringList m_written;
};

} // namespace zac
