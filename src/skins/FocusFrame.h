#pragma once

#include <QWidget>

namespace zac {

// The keyboard focus on a skinned control: a dotted rectangle just inside its edge, in the colour
// of its text, drawn over the control's picture and caption. Clicks pass through it.
class FocusFrame final : public QWidget
{
    Q_OBJECT
public:
    explicit FocusFrame(QWidget *control);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace zac
