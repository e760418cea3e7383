#pragma once

#include <QString>

namespace zac {

class Launcher;

// The links of the Help drop-down, the About window and the About page. Every address goes
// through the same check as an alarm's web address, so only web and mail addresses ever reach
// the desktop's opener.
namespace InfoLinks {

// The manual, in the application folder.
QString helpPath(const QString &appFolder);

// Opens the manual in the user's browser. False when it is missing or nothing could open it;
// the failure is logged, never shown: the drop-down that asked is already closed.
bool openHelp(Launcher &launcher, const QString &appFolder);

// Opens the maker's web site in the browser.
bool openWebSite(Launcher &launcher);

// Opens the mail program with a new mail to the support address.
bool mailSupport(Launcher &launcher);

// The same mail, handed over as the command line "Start.exe mailto:<address>", as the Options
// window's About page does. Returns the command line's result (32 or more: started).
int mailSupportByCommandLine(Launcher &launcher);

} // namespace InfoLinks

} // namespace zac
