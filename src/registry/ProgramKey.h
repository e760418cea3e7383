#pragma once

#include <QString>

namespace zac {

class EasyRegistry;

// The registry key of the program's own settings (the preferences, the last-run record).
namespace ProgramKey {

inline const QString root = QStringLiteral("\\HKEY_CURRENT_USER");
inline const QString below = QStringLiteral("Software\\Zorvane\\Alarm Clock");
inline const QString path = root + QLatin1Char('\\') + below;

// Moves registry to the key. With create the key is made first where it is missing; without,
// a missing key returns false. Other failures are thrown as RegistryError.
bool enter(EasyRegistry &registry, bool create);

} // namespace ProgramKey

} // namespace zac
