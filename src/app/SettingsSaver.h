#pragma once

#include "registry/SettingsFile.h"

#include <QObject>
#include <QString>

namespace zac {

// settings.ini as the running program keeps it: read at start-up, written after a value changed.
// A write that fails is reported once while writes keep failing (a full disk says the same every
// time), the values stay in memory, and the file is tried again at the next change and at Exit.
class SettingsSaver final : public QObject
{
    Q_OBJECT
public:
    explicit SettingsSaver(QString path, QObject *parent = nullptr);

    SettingsFile &file() { return m_settings; }
    const SettingsFile &file() const { return m_settings; }

    // Writes settings.ini; false (reported once) when it could not be written.
    bool write();
    // The last save point: values whose earlier save failed are tried once more.
    void saveAtExit();
    // The values in memory differ from the file: a save failed.
    bool isUnsaved() const { return m_unsaved; }

signals:
    // A text for the user saying what failed; not emitted again until a save succeeds.
    void problem(const QString &text);

private:
    SettingsFile m_settings;
    bool m_unsaved = false; // the settings in memory differ from the file: a save failed
    bool m_failing = false; // that failure was reported; cleared by the next good save
};

} // namespace zac
