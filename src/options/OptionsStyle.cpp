/*
 * Helpers that give the Options pages a shared look: captions sized to their text, and choice
 * boxes coloured white on blue.
 */
#include "options/OptionsStyle.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zac::OptionsStyle {

QLabel *addLabel(QWidget *parent, const char *name, const QString &text, QPoint pos)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    // Plain text, so a caption is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->move(pos);
    label->adjustSize();
    return label;
}

void colourCombo(QComboBox *combo)
{
    const QColor blue(11, 119, 166);
    QPalette pal = combo->palette();
    for (auto role : {QPalette::Base, QPalette::Button, QPalette::Window}) {
        pal.setColor(role, blue);
    }
    for (auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        pal.setColor(role, Qt::white);
    }
    combo->setPalette(pal);
    // An editable combo's line edit paints with its own palette, so it needs the colours too; a
    // combo that is not editable has none.
    if (combo->lineEdit()) {
        combo->lineEdit()->setPalette(pal);
    }
}

} // namespace zac::OptionsStyle
