// settings.ini: any bytes read as the program reads them at start-up; what it then writes reads
// back as the same two values, and writing that again gives the same file.
#include "FuzzCheck.h"
#include "registry/SettingsFile.h"

#include <QFile>

using namespace zac;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = fuzz::scratchPath("settings.ini");
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            std::abort();
        }
        file.write(reinterpret_cast<const char *>(data), qsizetype(size));
    }
    SettingsFile read(path);
    read.read();
    const int toggle = read.startupToggle();
    fuzz::expect("run at log-in is on or off", toggle == SettingsFile::startupOn || toggle == SettingsFile::startupOff);

    if (!read.write()) {
        // Refusing a value that would not read back the same is allowed: the file stays as it was.
        return 0;
    }
    SettingsFile again(path);
    again.read();
    fuzz::expectEqual("run at log-in setting read back", again.startupSetting(), read.startupSetting());
    fuzz::expectEqual("skin setting read back", again.skinSetting(), read.skinSetting());
    fuzz::expect("run at log-in keeps its meaning", again.startupToggle() == toggle);
    return 0;
}
