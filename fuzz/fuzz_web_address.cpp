// Web addresses of a browser alarm and of the links: whatever the text, only an http or https
// address with a host (or a mail address where mail is allowed) comes out.
#include "FuzzCheck.h"
#include "alarm/WebAddress.h"
#include "common/TextFile.h"

using namespace zac;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = TextFile::decode(QByteArray(reinterpret_cast<const char *>(data), qsizetype(size)));

    if (const auto url = webAddressToOpen(text, WebSchemes::Web)) {
        const QString scheme = url->scheme();
        fuzz::expect("a web address is valid", url->isValid());
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https")) {
            fuzz::fail("a web address is http or https", url->toString(), QStringLiteral("http(s)://host"));
        }
        if (url->host().isEmpty()) {
            fuzz::fail("a web address has a host", url->toString(), QStringLiteral("http(s)://host"));
        }
    }
    if (const auto url = webAddressToOpen(text, WebSchemes::WebAndMail)) {
        const QString scheme = url->scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("mailto")) {
            fuzz::fail("a link is http, https or mailto", url->toString(), QStringLiteral("http(s) or mailto"));
        }
    }
    return 0;
}
