#pragma once

#include <QString>

namespace zac {

// settings.ini: two CR LF lines, whether the program runs at log-in ("3" on, "2" off, kept as
// read) and which skin is in use ("0", "1", "2"). A missing, empty, short or garbled file never
// stops start-up: each value that can be read is kept, "2" and "0" are assumed for the rest,
// and the file is written the first time a value changes.
class SettingsFile
{
public:
    static constexpr int startupOn = 3;
    static constexpr int startupOff = 2;

    explicit SettingsFile(QString path);

    const QString &path() const { return m_path; }

    // Reads both values. Returns false when a value was missing or unusable and its default applies.
    bool read();
    // Writes both values, replacing the file atomically, each in the form that reads back as the
    // same value. Returns false (and keeps the old file) when it cannot be written; error says why.
    bool write(QString *error = nullptr) const;

    const QString &startupSetting() const { return m_startupSetting; }
    const QString &skinSetting() const { return m_skinSetting; }
    void setStartupSetting(const QString &value) { m_startupSetting = value; }
    void setSkinSetting(const QString &value) { m_skinSetting = value; }

    // 3 when running at log-in is on, 2 when off: any number other than 2 counts as on.
    int startupToggle() const;

private:
    QString m_path;
    QString m_startupSetting = QStringLiteral("2");
    QString m_skinSetting = QStringLiteral("0");
};

} // namespace zac
