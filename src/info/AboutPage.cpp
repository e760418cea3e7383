/*
 * Lays the About page's controls in fixed pixel positions onto a page widget owned elsewhere: a
 * logo at the left, text lines in a column at x 82, a rule under the maker line, and two link
 * labels that open the web site or the support mail through the Launcher. The page drags the
 * window; every line made through the local text helper has that property cleared.
 */
#include "info/AboutPage.h"

#include "common/ProductInfo.h"
#include "info/InfoLinks.h"
#include "info/InfoStyle.h"
#include "skins/ClickLabel.h"
#include "skins/PictureBox.h"

namespace zac {

AboutPage::AboutPage(QWidget *page, const Artwork &artwork, Launcher &launcher) : QObject(page), m_launcher(launcher)
{
    // Only the page itself drags the window; the lines on it do not.
    page->setProperty("dragSurface", true);

    auto *logo = new PictureBox(page);
    logo->setObjectName(QStringLiteral("Image12"));
    logo->setPicture(InfoStyle::framedLogo(artwork, 52));
    logo->setGeometry(16, 16, 52, 52);

    constexpr int left = 82;
    const auto text = [page](const char *name, const QString &line, int top, bool bold = false) {
        ClickLabel *label = InfoStyle::addText(page, name, line, {left, top}, bold);
        // An invalid QVariant clears the property, so these lines do not drag the window.
        label->setProperty("dragSurface", QVariant());
        return label;
    };
    text("Label4", ProductInfo::productLine(), 20, true);
    text("Label9", ProductInfo::makerLine(), 38);
    InfoStyle::addLine(page, "Line2", QRect(16, 82, page->width() - 32, 1));
    text("Label14", tr("For questions, technical support ;"), 96);
    ClickLabel *mail = InfoStyle::addLink(page, artwork, "Label13", ProductInfo::supportAddress(), {left, 112});
    text("Label12", tr("Visit us on the web:"), 136);
    ClickLabel *web = InfoStyle::addLink(page, artwork, "Label11", ProductInfo::webSite(), {left, 152});
    ClickLabel *copyright = text("Label10", ProductInfo::copyrightLine(), 190);
    // A line longer than the page in the user's language goes on over two.
    const int room = page->width() - left - 16;
    if (copyright->width() > room) {
        copyright->setWordWrap(true);
        copyright->resize(room, copyright->heightForWidth(room));
    }

    connect(web, &ClickLabel::clicked, this, [this] { InfoLinks::openWebSite(m_launcher); });
    connect(mail, &ClickLabel::clicked, this, [this] { InfoLinks::mailSupportByCommandLine(m_launcher); });
}

} // namespace zac
