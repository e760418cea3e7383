#pragma once

#include <QTextBrowser>

namespace zac {

// The read-only view of the advertisement page. It shows the page's text and layout only:
// it runs no scripts (the view has no script engine), fetches no images or style sheets that
// the page names, whether on the web or on this machine, and follows no link itself: a click
// on a web link is reported and the owner decides what opens it.
class AdvertisementView final : public QTextBrowser
{
    Q_OBJECT
public:
    explicit AdvertisementView(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;
};

} // namespace zac
