/*
 * A minutes spin box that lets an out-of-range number be typed, brings it to the nearest limit
 * once editing ends, and reports that. validate() lets digit-only text through as Intermediate,
 * fixup() clamps it and records the typed number in m_typed, and tellCorrection, run on
 * editingFinished, shows the note and clears the record.
 */
#include "options/MinutesBox.h"

#include <QToolTip>

#include <algorithm>
#include <utility>

namespace zac {

namespace {

// The digits of a field's text without its suffix, or nothing when it holds anything else.
QString digitsOf(const QString &text, const QString &suffix)
{
    QString digits = text;
    if (!suffix.isEmpty() && digits.endsWith(suffix)) {
        digits.chop(suffix.size());
    }
    digits = digits.trimmed();
    for (const QChar c : digits) {
        if (!c.isDigit()) {
            return {};
        }
    }
    // Seven or more digits count as not a number, so toInt in fixup() stays within int range and
    // such text goes to the base fixup.
    return digits.size() <= 6 ? digits : QString();
}

} // namespace

MinutesBox::MinutesBox(QWidget *parent, int minimum, int maximum) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setSuffix(QStringLiteral(" min"));
    setKeyboardTracking(false);
    connect(this, &QAbstractSpinBox::editingFinished, this, &MinutesBox::tellCorrection);
}

QValidator::State MinutesBox::validate(QString &text, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(text, pos);
    // A number past the limits is let in while typing; fixup() brings it within them.
    if (state == QValidator::Invalid && !digitsOf(text, suffix()).isEmpty()) {
        return QValidator::Intermediate;
    }
    return state;
}

void MinutesBox::fixup(QString &text) const
{
    const QString digits = digitsOf(text, suffix());
    if (digits.isEmpty()) {
        QSpinBox::fixup(text);
        return;
    }
    const int typed = digits.toInt();
    // With limits 1 and 60, typing "90 min" gives kept 60, records 90 in m_typed and leaves "60
    // min" in the field.
    const int kept = std::clamp(typed, minimum(), maximum());
    if (kept != typed) {
        m_typed = typed;
    }
    text = textFromValue(kept) + suffix();
}

void MinutesBox::tellCorrection()
{
    if (m_typed < 0) {
        return;
    }
    // m_typed is reset before the signal, so each correction is told once.
    const int typed = std::exchange(m_typed, -1);
    const QString note = tr("From %1 to %2 minutes: set to %3.").arg(minimum()).arg(maximum()).arg(value());
    QToolTip::showText(mapToGlobal(QPoint(0, height())), note, this);
    emit corrected(typed, value());
}

} // namespace zac
