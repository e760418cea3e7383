#include "skins/NoteWindow.h"

#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/ReadingOrder.h"
#include "skins/ShowAhead.h"
#include "skins/WindowBorder.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

namespace zac {

namespace {

const int buttonWidth = tw(1425);
const int buttonGap = 8;

} // namespace

NoteWindow::NoteWindow(const Artwork &artwork, const Look &look)
    : PictureBox(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint), m_artwork(artwork)
{
    look.preamble.applyTo(*this, artwork);

    m_text = new QPlainTextEdit(this);
    m_text->setObjectName(QStringLiteral("txtMessage"));
    m_text->setGeometry(tw(240), tw(480), tw(4215), tw(1095));
    m_text->setReadOnly(true);
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_text->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_text->setLineWrapMode(QPlainTextEdit::WidgetWidth);

    auto *icon = new PictureBox(this);
    icon->setObjectName(QLatin1String(look.iconName));
    icon->setPictureFile(artwork.imageFile(QLatin1String(look.iconPicture)));
    icon->setGeometry(tw(240), height() - 36, 32, 32);

    auto *caption = new QLabel(look.caption, this);
    caption->setObjectName(QStringLiteral("Label1"));
    QFont underlined = caption->font();
    underlined.setUnderline(true);
    caption->setFont(underlined);
    caption->move(tw(240) + 38, height() - 28);
    caption->adjustSize();

    m_rowLeft = width() - tw(240) + buttonGap;
    const ImageButton okButton = addButton(look.okName, "Label26", tr("&OK"), tr("OK"));
    connect(okButton.image, &PictureBox::clicked, this, &NoteWindow::ok);
    // Escape confirms the note as OK does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &NoteWindow::ok);

    if (look.border) {
        new WindowBorder(this, QColor(90, 90, 90));
    }
    // The buttons the window adds after this (Snooze) take their places when it is shown.
    ReadingOrder::keep(this);
}

ImageButton NoteWindow::addButton(const char *imageName, const char *labelName, const QString &caption,
                                  const QString &tip)
{
    m_rowLeft -= buttonGap + buttonWidth;
    // The border, where there is one, raises itself over the new button.
    return addImageButton(this, m_artwork, imageName, labelName, caption, tip,
                          QRect(m_rowLeft, height() - 32, buttonWidth, tw(330)));
}

void NoteWindow::showText(const QString &text, bool keepEndInView)
{
    m_text->setPlainText(text);
    if (keepEndInView) {
        m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
    }
    place();
    show();
    raise();
    activateWindow();
}

void NoteWindow::appendText(const QString &lines)
{
    m_text->appendPlainText(lines);
}

void NoteWindow::place()
{
    if (!m_placed) {
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            move(screen->availableGeometry().center() - rect().center());
        }
        m_placed = true;
    }
}

void NoteWindow::prepare()
{
    if (isVisible()) {
        return;
    }
    place();
    QEvent ahead(showAheadEvent());
    QCoreApplication::sendEvent(this, &ahead);
    prepareToShow();
}

QString NoteWindow::text() const
{
    return m_text->toPlainText();
}

void NoteWindow::ok()
{
    hide();
    emit confirmed();
}

} // namespace zac
