// The value-list reader behind settings.ini and alarm files: any text gives values (never a
// crash), an unquoted value holds no comma or line end, and values quoted as the alarm file
// writes them read back whole.
#include "FuzzCheck.h"
#include "alarm/AlarmFile.h"
#include "common/TextFile.h"
#include "common/ValueListReader.h"

using namespace zac;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = TextFile::decode(bytes);

    ValueListReader reader(text);
    int count = 0;
    while (const auto value = reader.next()) {
        fuzz::expect("the reader moves on", ++count <= text.size() + 1);
    }
    const QStringList some = ValueListReader::read(text, 3);
    fuzz::expect("read stops at the count asked", some.size() <= 3);

    // Values as the writer quotes them, one per CR LF line. A value holding a double quote is
    // the alarm file's own business (its save escapes or refuses it; fuzz_alarm_file checks that).
    QStringList values;
    QString written;
    for (const QByteArray &part : bytes.split('\0')) {
        const QString value = QString::fromUtf8(part);
        if (value.contains(QLatin1Char('"'))) {
            return 0;
        }
        values << value;
        written += AlarmFile::quoted(value) + QLatin1String("\r\n");
    }
    const QStringList back = ValueListReader::read(written, int(values.size()));
    if (back != values) {
        fuzz::fail("quoted values read back", back.join(QLatin1String(" | ")), values.join(QLatin1String(" | ")));
    }
    return 0;
}
