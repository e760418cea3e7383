#pragma once

#include "skins/ImageButton.h"
#include "skins/PictureBox.h"
#include "skins/WindowPreamble.h"

class QLabel;
class QPlainTextEdit;

namespace zac {

class Artwork;

// A window that puts a note before the user: the alarm's message, the reminders that fell due. A
// read-only text over a row of buttons, with an icon and an underlined caption beside them (or,
// where the buttons leave the caption too little room, in the title band above the text). It
// has no owner, so it appears also while every other window is hidden, and stays above other
// windows so a waking user sees it; it shows in the middle of the screen the first time and
// afterwards where the user left it.
//
// OK is the button at the right of the row. More buttons join it from the right to the left
// (addButton), each connected by its owner.
class NoteWindow : public PictureBox
{
    Q_OBJECT
public:
    struct Look
    {
        WindowPreamble preamble;
        const char *iconName;    // the icon picture's object name
        const char *iconPicture; // its artwork file
        QString caption;
        const char *okName; // the OK picture's object name; its caption is "Label26" in every note window
        bool border = false;
        // What the right-hand button says and its tip, where it does more than confirm the note;
        // empty: "OK".
        QString okCaption = {};
        QString okTip = {};
    };

    NoteWindow(const Artwork &artwork, const Look &look);

    QString text() const;
    // Hides the window; confirmed() follows.
    virtual void ok();
    // Readies the window a few seconds before it has to show: placed, made and painted once.
    void prepare();

    // A button of the row, left of the ones there already, as wide as OK.
    ImageButton addButton(const char *imageName, const char *labelName, const QString &caption, const QString &tip);
    // The window grows (up to about half the screen) so that a long text shows whole rather than
    // behind the scroll bar: for a report that must be read in full. Off by default.
    void setGrowsWithText(bool grows) { m_growsWithText = grows; }

    // Puts the caption where it shows whole: beside the icon, or above the text when the buttons
    // shown leave no room there. Call it after showing or hiding a button.
    void arrangeCaption();

signals:
    void confirmed();

protected:
    void paintEvent(QPaintEvent *event) override;

    // Puts the text in and shows the window, or keeps it shown with the new text; with
    // keepEndInView the last lines show rather than the first.
    void showText(const QString &text, bool keepEndInView);
    // Adds lines to the end of the text, where the view stays.
    void appendText(const QString &lines);

private:
    void place();
    void fitHeightToText();

    const Artwork &m_artwork;
    QPlainTextEdit *m_text;
    QLabel *m_caption = nullptr;
    QList<QWidget *> m_buttons; // the button pictures of the row
    int m_rowLeft;              // the left edge of the leftmost button
    bool m_placed = false;
    bool m_growsWithText = false;
    int m_designHeight; // the height the window has without grown text
};

} // namespace zac
