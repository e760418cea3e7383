#pragma once

#include <QPoint>
#include <QString>

class QComboBox;
class QLabel;
class QWidget;

namespace zac::OptionsStyle {

// A static caption on an Options page.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, QPoint pos);

// The choice boxes: white text on blue.
void colourCombo(QComboBox *combo);

} // namespace zac::OptionsStyle
