#include "info/AdvertisementView.h"

namespace zac {

AdvertisementView::AdvertisementView(QWidget *parent) : QTextBrowser(parent)
{
    setReadOnly(true);
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setUndoRedoEnabled(false);
}

QVariant AdvertisementView::loadResource(int type, const QUrl &name)
{
    // A page from the web must not make the view read files of this machine.
    Q_UNUSED(type);
    Q_UNUSED(name);
    return {};
}

} // namespace zac
