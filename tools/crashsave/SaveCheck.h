#pragma once

#include <QString>

namespace zac {

// What a folder holds after a save was cut off: each file whole in one of the two states, or
// not; the registry store sound or not, and its value in one of the two states.
class SaveCheck
{
public:
    // reference0 and reference1 hold the files as saved in state 0 and state 1.
    SaveCheck(QString reference0, QString reference1);

    struct Result
    {
        int fileState[3] = {-1, -1, -1}; // 0 or 1, -1 when the file is neither (torn or missing)
        bool storeSound = false;         // PRAGMA integrity_check said "ok"
        int registryState = -1;          // 0 or 1, -1 when the value is neither
        int alarmState = -1;             // 0 or 1, -1 when the alarm list read back is neither
        int strayFiles = 0;              // files no save should leave behind (removed after counting)
        QString problem;                 // the first thing found wrong, for the log
    };

    Result check(const QString &folder) const;

private:
    QString m_reference[2];
};

} // namespace zac
