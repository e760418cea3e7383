// The value-list reader behind settings.ini and alarm files: any text gives values (never a
// crash), and every value the writer of these files writes reads back whole.
#include "FuzzCheck.h"
#include "common/TextFile.h"
#include "common/ValueListReader.h"
#include "common/ValueListWriter.h"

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

    // Values as the writer writes them, one per CR LF line: each that it writes reads back whole.
    QStringList values;
    QString written;
    for (const QByteArray &part : bytes.split('\0')) {
        const QString value = QString::fromUtf8(part);
        const std::optional<QString> field = ValueListWriter::field(value);
        if (!field) {
            continue; // no form of it reads back the same: the writer refuses it
        }
        values << value;
        written += *field + QLatin1String("\r\n");
    }
    const QStringList back = ValueListReader::read(written, int(values.size()));
    if (back != values) {
        fuzz::fail("quoted values read back", back.join(QLatin1String(" | ")), values.join(QLatin1String(" | ")));
    }
    return 0;
}
