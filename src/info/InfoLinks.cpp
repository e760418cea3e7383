/*
 * Free functions that open the manual, the web site and a support mail through the Launcher.
 * openAddress is shared by the web and mail links. It checks the address with webAddressToOpen
 * against the allowed schemes, then asks the launcher to open it. Each failure is logged and gives
 * false, so a caller never shows an error. mailSupportByCommandLine instead builds a command line
 * from openerProgram and the mail address. It runs that line hidden and returns its raw result.
 */
#include "info/InfoLinks.h"

#include "alarm/CommandLine.h"
#include "alarm/WebAddress.h"
#include "common/ProductInfo.h"
#include "platform/Launcher.h"

#include <QFileInfo>
#include <QLoggingCategory>

namespace zac::InfoLinks {

namespace {

Q_LOGGING_CATEGORY(lcLinks, "zac.info.links")

bool openAddress(Launcher &launcher, const QString &address, WebSchemes schemes)
{
    // The web site passes WebSchemes::Web and the support mail passes WebAndMail, so a mail
    // address is rejected for the web site.
    const auto url = webAddressToOpen(address, schemes);
    if (!url) {
        qCWarning(lcLinks, "Not a web or mail address, not opened: %s", qPrintable(address));
        return false;
    }
    if (!launcher.openUrl(*url)) {
        qCWarning(lcLinks, "Nothing on this desktop opened %s", qPrintable(url->toString()));
        return false;
    }
    return true;
}

} // namespace

QString helpPath(const QString &appFolder)
{
    // Only joins the path; openHelp checks that the file exists.
    return appFolder + QStringLiteral("/help/index.html");
}

bool openHelp(Launcher &launcher, const QString &appFolder)
{
    const QFileInfo manual(helpPath(appFolder));
    if (!manual.isFile()) {
        qCWarning(lcLinks, "The manual is missing: %s", qPrintable(manual.filePath()));
        return false;
    }
    // The absolute path makes a full file URL even when appFolder is relative.
    if (!launcher.openUrl(QUrl::fromLocalFile(manual.absoluteFilePath()))) {
        qCWarning(lcLinks, "No browser opened the manual %s", qPrintable(manual.filePath()));
        return false;
    }
    return true;
}

bool openWebSite(Launcher &launcher)
{
    return openAddress(launcher, ProductInfo::webSite(), WebSchemes::Web);
}

bool mailSupport(Launcher &launcher)
{
    return openAddress(launcher, ProductInfo::supportMailUrl(), WebSchemes::WebAndMail);
}

int mailSupportByCommandLine(Launcher &launcher)
{
    const QString line = QLatin1String(openerProgram) + QLatin1Char(' ') + ProductInfo::supportMailUrl();
    const int result = executeCommandLine(line, ShowMode::Hidden, launcher);
    // The result is returned even when it is a failure, so the caller can see the code.
    if (!launchSucceeded(result)) {
        qCWarning(lcLinks, "The mail link could not be opened (%d)", result);
    }
    return result;
}

} // namespace zac::InfoLinks
