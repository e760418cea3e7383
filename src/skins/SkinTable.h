#pragma once

#include <QString>
#include <optional>
#include <span>

namespace zac {

// One picture of a skin: the window it dresses, the control inside it (empty: the window's
// own background; index > 0: that member of a numbered group of controls), and the file.
struct SkinEntry
{
    const char *window;
    const char *control;
    int index;
    const char *file;
};

struct Skin
{
    QString setting;   // the value kept in settings.ini
    QString folder;    // folder in the application folder
    QString caption;   // shown in the skin chooser
    int stopCloseLeft; // left edge of the stopwatch's exit button, in pixels
};

// Every picture a skin sets, in the order it sets them.
std::span<const SkinEntry> skinEntries();

// The control after which the skin also moves the stopwatch's exit button.
inline constexpr const char *stopCloseControl = "ImgStopClose";

// The three skins, and the one a settings value names (none for any other text).
std::span<const Skin> skins();
std::optional<Skin> skinForSetting(const QString &setting);

// The path of a file in a folder, matching the name without regard to letter case (skin
// folders made on other systems name the same file in different cases). Empty when absent.
QString findFileIgnoringCase(const QString &folder, const QString &name);

} // namespace zac
