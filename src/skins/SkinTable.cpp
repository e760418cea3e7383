/*
 * Holds the fixed table that maps each skinnable window or control, by object name and optional
 * index, to the picture file a skin supplies, and the three skins a settings value can name. Two
 * static_asserts check the table against the artwork manifest in both directions at compile time,
 * so a misnamed or unlisted picture stops the build. The public functions give read-only views of
 * both lists, look a skin up by its setting, and find a file in a folder whatever the case of its
 * name.
 */
#include "skins/SkinTable.h"

#include "skins/ArtworkManifest.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace zac {

namespace {

// An empty control name stands for the window itself. Index 0 matches any control of that name,
// while a nonzero index picks the one whose index property equals it, as with the five Form6
// Picture1 pages that share one background. The size 84 must equal the number of rows listed.
constexpr std::array<SkinEntry, 84> entries = {{
    {"Form1", "picNormal", 0, "main.gif"},
    {"Form1", "Picture1", 0, "line.gif"},
    {"Form1", "Picture5", 0, "line.gif"},
    {"Form1", "Image11", 0, "minimize.gif"},
    {"Form1", "Image10", 0, "exit.gif"},
    {"Form1", "Image7", 0, "on.gif"},
    {"Form1", "Image6", 0, "off.gif"},
    {"Form1", "Image5", 0, "off.gif"},
    {"Form1", "Image8", 0, "on.gif"},
    {"Form1", "picStop", 0, "StopMain.gif"},
    {"Form1", "ImgStopClose", 0, "exit.gif"},
    {"Form1", "Image4stop", 0, "off.gif"},
    {"Form1", "Picture2stop", 0, "line.gif"},
    {"Form1", "Picture6stop", 0, "line2.gif"},
    {"Form1", "Picture4stop", 0, "line.gif"},
    {"Form1", "Picture5stop", 0, "line2.gif"},
    {"Form1", "Picture3", 0, "line.gif"},
    {"Form1", "Image1stop", 0, "SmallButton.gif"},
    {"Form1", "Image2stop", 0, "SmallButton.gif"},
    {"Form1", "Image3stop", 0, "SmallButton.gif"},
    {"Form2", "", 0, "AboutMain.gif"},
    {"Form2", "Image1", 0, "exit.gif"},
    {"Form2", "Image2", 0, "NormalButton.gif"},
    {"Form6", "", 0, "OptionsMain.gif"},
    {"Form6", "Image10", 0, "exit.gif"},
    {"Form6", "Image2", 0, "NormalButton.gif"},
    {"Form6", "Image4", 0, "NormalButton.gif"},
    {"Form6", "Image1", 0, "off.gif"},
    {"Form6", "Image7", 0, "on.gif"},
    {"Form6", "Image3", 0, "off.gif"},
    {"Form6", "Image8", 0, "on.gif"},
    {"Form6", "Image5", 0, "off.gif"},
    {"Form6", "Image9", 0, "on.gif"},
    {"Form6", "Image6", 0, "off.gif"},
    {"Form6", "Image11", 0, "on.gif"},
    {"Form6", "ImgPrefs", 0, "off.gif"},
    {"Form6", "ImgPrefsOn", 0, "on.gif"},
    {"Form6", "Picture1", 1, "optionsbackground.gif"},
    {"Form6", "Picture1", 2, "optionsbackground.gif"},
    {"Form6", "Picture1", 3, "optionsbackground.gif"},
    {"Form6", "Picture1", 4, "optionsbackground.gif"},
    {"Form6", "Picture1", 5, "optionsbackground.gif"},
    {"Form6", "ImgAdd", 0, "SmallButton.gif"},
    {"Form6", "ImgRemove", 0, "SmallButton.gif"},
    {"Form6", "ImgNewAlarm", 0, "SmallButton.gif"},
    {"Form6", "ImgRemoveAlarm", 0, "SmallButton.gif"},
    {"Form8", "", 0, "AddReminderMain.gif"},
    {"Form8", "Image1", 0, "exit.gif"},
    {"Form8", "ImgOk", 0, "NormalButton.gif"},
    {"Form8", "ImgCancel", 0, "NormalButton.gif"},
    {"Form3", "", 0, "optionsbackground.gif"},
    {"Form3", "Picture2", 0, "line.gif"},
    {"Form3", "Picture5", 0, "line.gif"},
    {"Form3", "Picture1", 0, "line.gif"},
    {"Form3", "Image1", 0, "line2.gif"},
    {"Form3", "Image2", 0, "line2.gif"},
    {"frmmenu", "", 0, "optionsbackground.gif"},
    {"frmmenu", "Image1", 0, "line2.gif"},
    {"frmmenu", "Picture1", 0, "line.gif"},
    {"frmmenu", "Picture2", 0, "line.gif"},
    {"frmmenu", "Picture5", 0, "line.gif"},
    {"frmmenu", "Image2", 0, "line2.gif"},
    {"frmMessage", "", 0, "messagemain.gif"},
    {"frmMessage", "Image4", 0, "NormalButton.gif"},
    {"frmMessage", "ImgSnooze", 0, "NormalButton.gif"},
    {"frmMissed", "", 0, "messagemain.gif"},
    {"frmMissed", "Image4", 0, "NormalButton.gif"},
    {"frmCalendar", "", 0, "messagemain.gif"},
    {"frmCalendar", "Image4", 0, "NormalButton.gif"},
    {"frmCalendar", "ImgDetails", 0, "NormalButton.gif"},
    {"frmUnsaved", "", 0, "messagemain.gif"},
    {"frmUnsaved", "Image4", 0, "NormalButton.gif"},
    {"frmUnsaved", "ImgQuit", 0, "NormalButton.gif"},
    {"frmReminder", "", 0, "remindermain.gif"},
    {"frmReminder", "Image1", 0, "NormalButton.gif"},
    {"frmReminder", "ImgSnooze", 0, "NormalButton.gif"},
    {"frmview", "", 0, "optionsbackground.gif"},
    {"frmview", "Picture2", 0, "line.gif"},
    {"frmview", "Picture1", 0, "line.gif"},
    {"frmview", "Image1", 0, "line2.gif"},
    {"frmview", "Image2", 0, "line2.gif"},
    {"frmSkin", "", 0, "skinMain.gif"},
    {"frmSkin", "Image3", 0, "NormalButton.gif"},
    {"frmSkin", "Image4", 0, "exit.gif"},
}};

// The table names only files of the artwork manifest, spelt as the generated skin folders spell
// them, so the build's own skins never depend on matching names without regard to case; and
// every skin file of the manifest dresses some control.
constexpr bool namesOnlyManifestFiles()
{
    // Runs over every row when compiled, so a file name misspelt in the table fails the
    // static_assert below rather than surfacing as an unreadable picture at run time.
    for (const SkinEntry &entry : entries) {
        if (!artwork::contains(artwork::skinFiles, entry.file)) {
            return false;
        }
    }
    return true;
}
static_assert(namesOnlyManifestFiles(), "the skin table names a file that artwork.manifest does not list");

constexpr bool usesEveryManifestFile()
{
    for (std::string_view file : artwork::skinFiles) {
        bool used = false;
        for (const SkinEntry &entry : entries) {
            // A string_view compared with the row's C string matches the characters exactly, case
            // included, so StopMain.gif and stopmain.gif count as different files here.
            used = used || file == entry.file;
        }
        if (!used) {
            return false;
        }
    }
    return true;
}
static_assert(usesEveryManifestFile(), "artwork.manifest lists a skin file that no control of the skin table uses");

const std::array<Skin, 3> &skinList()
{
    // Built once on first call. QT_TRANSLATE_NOOP only marks each caption for the translation
    // tools, leaving the stored text untranslated for the chooser to translate in the same
    // context.
    static const std::array<Skin, 3> list = {{
        {QStringLiteral("0"), QStringLiteral("default"), QStringLiteral(QT_TRANSLATE_NOOP("zac::SkinTable", "Default")),
         296},
        {QStringLiteral("1"), QStringLiteral("skin1"), QStringLiteral(QT_TRANSLATE_NOOP("zac::SkinTable", "Skin #1")),
         296},
        {QStringLiteral("2"), QStringLiteral("skin2"), QStringLiteral(QT_TRANSLATE_NOOP("zac::SkinTable", "Skin #2")),
         293},
    }};
    return list;
}

} // namespace

std::span<const SkinEntry> skinEntries()
{
    // The span views the constexpr array, which lives for the whole program, so callers may keep
    // it.
    return entries;
}

std::span<const Skin> skins()
{
    return skinList();
}

std::optional<Skin> skinForSetting(const QString &setting)
{
    // A linear pass over the three skins; a value no skin holds, such as 3, gives nullopt.
    for (const Skin &skin : skinList()) {
        if (skin.setting == setting) {
            return skin;
        }
    }
    return std::nullopt;
}

QString findFileIgnoringCase(const QString &folder, const QString &name)
{
    // The exact name is tried first with a single file check; the folder is listed only when that
    // fails.
    const QString exact = folder + QLatin1Char('/') + name;
    if (QFileInfo(exact).isFile()) {
        return exact;
    }
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const QString &file : files) {
        // Takes the first case-insensitive match in listing order: asked for StopMain.gif where
        // the folder holds stopmain.gif, it returns the folder path joined with stopmain.gif.
        if (file.compare(name, Qt::CaseInsensitive) == 0) {
            return folder + QLatin1Char('/') + file;
        }
    }
    // No match, or a folder that cannot be listed, gives an empty string.
    return {};
}

} // namespace zac
