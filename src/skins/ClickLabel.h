#pragma once

#include "skins/ClickPress.h"

#include <QLabel>

namespace zac {

// A label that reports clicks, pointer moves over it and left-button drags.
class ClickLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ClickLabel(const QString &text = {}, QWidget *parent = nullptr);

    // A drop-down item under the pointer: navy background and cyan text; otherwise navy text on
    // a transparent background.
    void setMenuItemLit(bool lit);

    // Shows a caption written with "&" before its access key ("&OK") as plain text ("OK") with that
    // key underlined, and keeps the caption as written in the "caption" property. Rich text would
    // underline it too, but costs the label a text document of its own; only a label that takes no
    // focus is spared one, so this is for those (the captions lying on button pictures).
    void setAccessKeyCaption(const QString &caption);
    // Where the underlined key is in text(), or -1.
    qsizetype accessKeyIndex() const { return m_accessKey; }

signals:
    void clicked();
    // The pointer moved over the label (mouse tracking is on).
    void hovered();
    void leftButtonMoved();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ClickPress m_press;
    qsizetype m_accessKey = -1;
};

} // namespace zac
