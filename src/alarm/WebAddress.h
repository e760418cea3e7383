#pragma once

#include <QString>
#include <QUrl>
#include <optional>

namespace zac {

// Which kinds of address may be handed to the desktop's opener.
enum class WebSchemes {
    Web,        // http and https: what the browser action opens
    WebAndMail, // also mailto, for the support e-mail link
};

// The address to open for a text that the user or an alarm file gave as a web address, or no
// value when the text is not a web address of the allowed kinds. The desktop's opener would run
// programs and open local files just as readily as web pages, so only these schemes pass:
//  - "http://..." and "https://..." with a host name;
//  - "mailto:..." with an address, when mail is allowed;
//  - a text without a scheme that starts like a host name ("www.example.com/page",
//    "localhost:8080") gets "http://" in front.
// A scheme is a letter followed by letters, digits, "+", "-" or "." and a colon, as in web
// addresses, unless the colon is followed by a port number: "example.com:8080" is a host, while
// "C:\Tools\run.exe" (drive letter), "file:///...", "javascript:..." carry a scheme and are
// refused. Paths ("/usr/bin/x", "\\server\share", "./x", "~/x") do not start like a host name
// and are refused too.
std::optional<QUrl> webAddressToOpen(const QString &text, WebSchemes schemes = WebSchemes::Web);

} // namespace zac
