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

private:
    ClickPress m_press;
};

} // namespace zac
