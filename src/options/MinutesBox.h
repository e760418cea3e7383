#pragma once

#include <QSpinBox>

namespace zac {

// A number of minutes within limits, as typed into a Preferences field. Nothing is taken while the
// user is still typing: the number counts once Return is pressed or the field is left (typing 61
// on the way to nothing must not leave 6 behind). A number beyond the limits can be typed and is
// then brought to the nearest limit, and a note at the field says so, so no value changes unseen.
class MinutesBox final : public QSpinBox
{
    Q_OBJECT
public:
    MinutesBox(QWidget *parent, int minimum, int maximum);

    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

signals:
    // A typed number was brought within the limits: the field shows kept instead.
    void corrected(int typed, int kept);

private:
    void tellCorrection();

    mutable int m_typed = -1; // the number beyond the limits that fixup() last brought in, or -1
};

} // namespace zac
