#include "skins/TimePicker.h"

#include "common/ShownTime.h"

#include <QKeyEvent>

namespace zac {

TimePicker::TimePicker(QWidget *parent) : QTimeEdit(parent)
{
    setLocale(QLocale::c()); // AM and PM whatever the user's language
    setDisplayFormat(ShownTime::pickerFormat());
}

void TimePicker::showEvent(QShowEvent *event)
{
    // The field counts the hours as the other windows show them, also after the preference changed.
    if (displayFormat() != ShownTime::pickerFormat()) {
        setDisplayFormat(ShownTime::pickerFormat());
    }
    QTimeEdit::showEvent(event);
}

void TimePicker::keyPressEvent(QKeyEvent *event)
{
    const QString typed = event->text().toUpper();
    const bool noCommand = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (noCommand && (typed == QLatin1String("A") || typed == QLatin1String("P"))) {
        // The editor itself only takes a whole "AM" or "PM" typed over a selected section.
        const QTime now = time();
        const bool pm = typed == QLatin1String("P");
        if (pm && now.hour() < 12) {
            setTime(now.addSecs(12 * 60 * 60));
        } else if (!pm && now.hour() >= 12) {
            setTime(now.addSecs(-12 * 60 * 60));
        }
        event->accept();
        return;
    }
    QTimeEdit::keyPressEvent(event);
}

} // namespace zac
