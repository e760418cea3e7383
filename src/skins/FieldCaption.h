#pragma once

class QLabel;
class QWidget;

namespace zac {

// Names a field (a time, a text, a list of choices, minutes, a table) by the caption that stands
// before it, as a screen reader announces it: the caption's words without the colon ("Set Time :":
// "Set Time"). The caption also points at the field, so the desktop relates the two and a click
// on the caption's access key reaches the field.
void nameByCaption(QLabel *caption, QWidget *field);

} // namespace zac
