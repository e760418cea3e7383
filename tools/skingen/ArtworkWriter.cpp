/*
 * Writes every generated file into one folder: the skin GIFs for each skin folder at both scales,
 * then the built-in images at both scales, two sounds and the desktop theme icons. Before each
 * group is written, its list of names is compared with the manifest's list. Any mismatch or failed
 * write adds a message through fail() and stops the whole run, returning false. Each written GIF
 * and PNG is read back through Qt and checked before its path, relative to the folder, is added to
 * m_written.
 */
#include "ArtworkWriter.h"

#include "FaceArt.h"
#include "GifWriter.h"
#include "IconArt.h"
#include "PreviewArt.h"
#include "SkinControlArt.h"
#include "SkinPalette.h"
#include "SkinWindowArt.h"
#include "SoundArt.h"
#include "WavWriter.h"
#include "skins/ArtworkManifest.h"

#include <QImageReader>
#include <QPainter>
#include <QSaveFile>

namespace zac {

namespace {

constexpr int SampleRate = 44100;
// The design's pixels, and the pictures for high-density screens.
constexpr qreal Scales[] = {1.0, 2.0};

// Uses the view's size rather than looking for a terminator, since a string_view need not end in a
// null character.
QString text(std::string_view name)
{
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}

} // namespace

ArtworkWriter::ArtworkWriter(const QString &folder) : m_folder(folder)
{
}

bool ArtworkWriter::fail(const QString &message)
{
    m_errors << message;
    return false;
}

bool ArtworkWriter::run()
{
    // "." makes mkpath create the output folder itself.
    if (!m_folder.mkpath(QStringLiteral(".")))
        return fail(QStringLiteral("cannot create %1").arg(m_folder.path()));
    for (std::string_view folder : artwork::skinFolders) {
        // A manifest folder with no palette stops the run here, before anything is drawn for it.
        const SkinPalette *palette = paletteFor(text(folder));
        if (!palette)
            return fail(QStringLiteral("artwork.manifest names the skin folder %1, which skingen has no palette for")
                            .arg(text(folder)));
        // Both scales of one skin are written before the next skin is started.
        for (const qreal scale : Scales) {
            if (!writeSkin(*palette, scale))
                return false;
        }
    }
    for (const qreal scale : Scales) {
        if (!writeBuiltins(scale))
            return false;
    }
    return writeSounds() && writeThemeIcons();
}

bool ArtworkWriter::writeSkin(const SkinPalette &palette, qreal scale)
{
    const QString folder = palette.folder;
    if (!m_folder.mkpath(folder))
        return fail(QStringLiteral("cannot create %1").arg(m_folder.filePath(folder)));
    const SkinWindowArt windows(palette, scale);
    const SkinControlArt controls(palette, scale);
    const GifStyle backdrop = Backdrop;
    const GifStyle control = Control;
    const GifStyle line = Line;
    const struct
    {
        const char *name;
        QImage image;
        GifStyle style;
    } files[] = {
        {"main.gif", windows.mainView(), backdrop},
        {"StopMain.gif", windows.stopwatch(), backdrop},
        {"AboutMain.gif", windows.about(), backdrop},
        {"OptionsMain.gif", windows.options(), backdrop},
        {"optionsbackground.gif", windows.optionsBackground(), backdrop},
        {"AddReminderMain.gif", windows.addReminder(), backdrop},
        {"messagemain.gif", windows.message(), backdrop},
        {"remindermain.gif", windows.reminder(), backdrop},
        {"skinMain.gif", windows.skinChooser(), backdrop},
        {"line.gif", controls.line(), line},
        {"line2.gif", controls.line2(), line},
        {"minimize.gif", controls.minimize(), control},
        {"exit.gif", controls.exit(), control},
        {"on.gif", controls.lampOn(), control},
        {"off.gif", controls.lampOff(), control},
        {"SmallButton.gif", controls.smallButton(), control},
        {"NormalButton.gif", controls.normalButton(), control},
    };
    // The names are checked before any file is written, so a mismatch writes nothing for this
    // skin; earlier skins are already on disk.
    QStringList drawn;
    for (const auto &file : files)
        drawn << QLatin1String(file.name);
    if (!matchesManifest(drawn, artwork::skinFiles, QStringLiteral("skin")))
        return false;
    for (const auto &file : files) {
        if (!writeGif(scaledName(folder + QLatin1Char('/') + QLatin1String(file.name), scale), file.image, file.style))
            return false;
    }
    return true;
}

bool ArtworkWriter::writeBuiltins(qreal scale)
{
    if (!m_folder.mkpath(QStringLiteral("images")))
        return fail(QStringLiteral("cannot create %1").arg(m_folder.filePath(QStringLiteral("images"))));
    const IconArt icons(scale);
    const FaceArt faces(scale);
    const GifStyle backdrop = Backdrop;
    const GifStyle icon = Icon;
    struct File
    {
        QString name;
        QImage image;
        GifStyle style;
    };
    // A QList with QString names, so the previews built from the manifest's skin folders can be
    // added below.
    QList<File> files = {
        {"splash-banner.gif", faces.splashBanner(), backdrop},
        {"splash-side.gif", faces.splashSide(), backdrop},
        {"tool-setalarm.gif", icons.setAlarmTool(), icon},
        {"tool-open.gif", icons.openTool(), icon},
        {"tool-save.gif", icons.saveTool(), icon},
        {"tool-help.gif", icons.helpTool(), icon},
        {"strip.gif", faces.strip(), icon},
        {"dial.gif", faces.dial(), backdrop},
        {"analog-minimize.gif", faces.analogMinimize(), icon},
        {"analog-close.gif", faces.analogClose(), icon},
        {"message-icon.gif", icons.messageIcon(), icon},
        {"reminder-icon.gif", icons.reminderIcon(), icon},
    };
    // The skin chooser's miniatures of each skin.
    for (std::string_view folder : artwork::skinFolders) {
        // run() has already stopped on any folder without a palette, so by this point every folder
        // has one.
        if (const SkinPalette *palette = paletteFor(text(folder)))
            files.append({QStringLiteral("preview-%1.gif").arg(palette->folder), PreviewArt(*palette, scale).preview(),
                          Miniature});
    }
    QStringList drawn;
    for (const File &file : files)
        drawn << file.name;
    // The two PNGs are written separately below, but they belong in the same manifest list, so
    // they are added before the comparison.
    drawn << QStringLiteral("icon.png") << QStringLiteral("hand.png");
    if (!matchesManifest(drawn, artwork::images, QStringLiteral("image")))
        return false;
    for (const File &file : files) {
        if (!writeGif(scaledName(QStringLiteral("images/") + file.name, scale), file.image, file.style))
            return false;
    }
    // The PNGs are written after all the GIFs, and only if every GIF succeeded.
    return writePng(scaledName(QStringLiteral("images/icon.png"), scale), icons.appIcon()) &&
           writePng(scaledName(QStringLiteral("images/hand.png"), scale), icons.handPointer());
}

bool ArtworkWriter::writeSounds()
{
    const SoundArt sounds(SampleRate);
    // As with the pictures, the names are checked before anything is written.
    if (!matchesManifest({QStringLiteral("notify.wav"), QStringLiteral("beep.wav")}, artwork::sounds,
                         QStringLiteral("sound")))
        return false;
    return writeWav(QStringLiteral("notify.wav"), sounds.notifyChime()) &&
           writeWav(QStringLiteral("beep.wav"), sounds.alarmBeep());
}

const SkinPalette *ArtworkWriter::paletteFor(const QString &folder)
{
    // Built once, on the first call; the pointers returned into it stay valid for the rest of the
    // program.
    static const SkinPalette palettes[] = {SkinPalette::light(), SkinPalette::dark(), SkinPalette::warm()};
    for (const SkinPalette &palette : palettes) {
        if (palette.folder == folder)
            return &palette;
    }
    return nullptr;
}

// skingen draws exactly the files of the manifest: a listed file without a drawing, or a drawing
// the manifest does not list, stops the build.
template <std::size_t N>
bool ArtworkWriter::matchesManifest(const QStringList &drawn, const std::array<std::string_view, N> &listed,
                                    const QString &kind)
{
    QStringList manifest;
    for (std::string_view name : listed)
        manifest << text(name);
    for (const QString &name : manifest) {
        if (!drawn.contains(name))
            return fail(
                QStringLiteral("artwork.manifest lists the %1 file %2, which skingen does not draw").arg(kind, name));
    }
    for (const QString &name : drawn) {
        if (!manifest.contains(name))
            return fail(
                QStringLiteral("skingen draws the %1 file %2, which artwork.manifest does not list").arg(kind, name));
    }
    return true;
}

QString ArtworkWriter::scaledName(const QString &relativePath, qreal scale)
{
    // The scale 1 picture keeps its plain name.
    if (scale == 1.0)
        return relativePath;
    const qsizetype dot = relativePath.lastIndexOf(QLatin1Char('.'));
    return relativePath.left(dot) + QStringLiteral("@%1x").arg(scale) + relativePath.mid(dot);
}

bool ArtworkWriter::writeGif(const QString &relativePath, const QImage &image, GifStyle style)
{
    const QString path = m_folder.filePath(relativePath);
    GifWriter writer(style.colours, style.dither);
    if (!writer.write(image, path))
        return fail(writer.errorString());
    // A file is added to m_written only after it has been read back successfully.
    if (!verify(path, image))
        return false;
    m_written << relativePath;
    return true;
}

bool ArtworkWriter::writeThemeIcons()
{
    // Each size also at twice its pixels, in the theme's "@2" folders that desktops at 200 % look in.
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        for (const int scale : {1, 2}) {
            const QString folder = scale == 1 ? QStringLiteral("icons/hicolor/%1x%1/apps").arg(size)
                                              : QStringLiteral("icons/hicolor/%1x%1@2/apps").arg(size);
            if (!m_folder.mkpath(folder))
                return fail(QStringLiteral("cannot create %1").arg(m_folder.filePath(folder)));
            QImage image(size * scale, size * scale, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::transparent);
            {
                // The painter is scoped so it has finished with the image before the image is
                // saved.
                QPainter p(&image);
                IconArt::drawAlarmClock(p, QRectF(0, 0, size * scale, size * scale));
            }
            if (!writePng(folder + QStringLiteral("/zorvane-alarm-clock.png"), image))
                return false;
        }
    }
    return true;
}

bool ArtworkWriter::writePng(const QString &relativePath, const QImage &image)
{
    const QString path = m_folder.filePath(relativePath);
    QSaveFile file(path);
    // QSaveFile only replaces the target on commit(), so a failed write leaves any earlier file in
    // place. The image is converted to unpremultiplied ARGB32 before it is encoded.
    if (!file.open(QIODevice::WriteOnly) || !image.convertToFormat(QImage::Format_ARGB32).save(&file, "PNG") ||
        !file.commit())
        return fail(QStringLiteral("%1: cannot write PNG").arg(path));
    if (!verify(path, image))
        return false;
    m_written << relativePath;
    return true;
}

bool ArtworkWriter::writeWav(const QString &relativePath, const std::vector<std::int16_t> &samples)
{
    WavWriter writer(SampleRate);
    if (!writer.write(samples, m_folder.filePath(relativePath)))
        return fail(writer.errorString());
    m_written << relativePath;
    return true;
}

// The program loads these files through Qt: make sure Qt reads each one back at its size, with
// transparency exactly where the drawing left it.
bool ArtworkWriter::verify(const QString &path, const QImage &expected)
{
    QImageReader reader(path);
    // An unreadable file gives a null image, and converting it leaves it null, which the next
    // check reports.
    const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32);
    if (read.isNull())
        return fail(QStringLiteral("%1: Qt cannot read it back: %2").arg(path, reader.errorString()));
    // Both sizes are real pixels, so a scale 2 picture must read back at twice its design size.
    if (read.size() != expected.size())
        return fail(QStringLiteral("%1: read back as %2 x %3, drawn as %4 x %5")
                        .arg(path)
                        .arg(read.width())
                        .arg(read.height())
                        .arg(expected.width())
                        .arg(expected.height()));
    const QImage drawn = expected.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            // Only whether each pixel shows, cut at alpha 128, is compared; colours are not, so a
            // GIF whose palette changed the colours still passes.
            const bool shouldShow = qAlpha(drawn.pixel(x, y)) >= 128;
            const int alpha = qAlpha(read.pixel(x, y));
            // The check stops at the first pixel whose visibility differs and reports its
            // position.
            if (shouldShow != (alpha >= 128))
                return fail(QStringLiteral("%1: transparency differs at %2, %3").arg(path).arg(x).arg(y));
        }
    }
    return true;
}

} // namespace zac
