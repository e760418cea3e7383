#pragma once

#include <QString>

namespace zac::ProductInfo {

// What the program says about itself, fixed when it is built.
QString productName();       // "Zorvane Alarm Clock"
QString version();           // the project version, "0.1"
QString productLine();       // "Zorvane Alarm Clock Version 0.1"
QString makerLine();         // who makes it
QString webSite();           // the maker's home page, a plain web address
QString supportAddress();    // the support e-mail address, without "mailto:"
QString supportMailUrl();    // "mailto:" followed by the support address
QString advertisementPage(); // the page the advertisement window shows
QString copyrightLine();     // one line, for the About page
QString copyrightFirstLine();
QString copyrightSecondLine();

} // namespace zac::ProductInfo
