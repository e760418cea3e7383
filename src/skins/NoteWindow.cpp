#include "skins/NoteWindow.h"

#include "common/Twips.h"
#include "skins/Artwork.h"
#include "skins/ReadingOrder.h"
#include "skins/ShowAhead.h"
#include "skins/WindowBorder.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QGuiApplication>
#include <QLabel>
#include <QLoggingCategory>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include <algorithm>

namespace zac {

namespace {

// With QT_LOGGING_RULES="zac.announce.info=true" the program says when it showed each note, for a
// benchmark to set beside the moment the display server mapped the window.
Q_LOGGING_CATEGORY(lcAnnounce, "zac.announce", QtWarningMsg)

const int buttonWidth = tw(1425);
const int buttonGap = 8;
// The title band at the top of the note windows' pictures, with an emblem at its left.
const int captionBandLeft = 24;
const int captionBandHeight = 26;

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
    m_designHeight = height();

    auto *icon = new PictureBox(this);
    icon->setObjectName(QLatin1String(look.iconName));
    icon->setPictureFile(artwork.imageFile(QLatin1String(look.iconPicture)));
    icon->setGeometry(tw(240), height() - 36, 32, 32);

    m_caption = new QLabel(look.caption, this);
    m_caption->setObjectName(QStringLiteral("Label1"));
    QFont underlined = m_caption->font();
    underlined.setUnderline(true);
    m_caption->setFont(underlined);
    m_caption->adjustSize();

    m_rowLeft = width() - tw(240) + buttonGap;
    const ImageButton okButton =
        addButton(look.okName, "Label26", look.okCaption.isEmpty() ? tr("&OK") : look.okCaption,
                  look.okTip.isEmpty() ? tr("OK") : look.okTip);
    connect(okButton.image, &PictureBox::clicked, this, &NoteWindow::ok);
    // Escape confirms the note as OK does.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &NoteWindow::ok);

    if (look.border) {
        new WindowBorder(this, QColor(90, 90, 90));
    }
    arrangeCaption();
    // The buttons the window adds after this (Snooze) take their places when it is shown.
    ReadingOrder::keep(this);
}

void NoteWindow::arrangeCaption()
{
    // Beside the icon, left of the buttons; where the buttons leave it too little room (a second
    // button, a longer word in another language), in the title band of the window's picture,
    // right of the band's emblem, light on the band's dark colour in every skin.
    int rowLeft = width();
    for (QWidget *button : std::as_const(m_buttons)) {
        if (!button->isHidden()) {
            rowLeft = std::min(rowLeft, button->x());
        }
    }
    const QPoint besideIcon(tw(240) + 38, height() - 28);
    const bool fits = besideIcon.x() + m_caption->width() + buttonGap <= rowLeft;
    QPalette palette = this->palette();
    if (fits) {
        m_caption->move(besideIcon);
    } else {
        m_caption->move(captionBandLeft, (captionBandHeight - m_caption->height()) / 2);
        palette.setColor(QPalette::WindowText, Qt::white);
    }
    m_caption->setPalette(palette);
}

ImageButton NoteWindow::addButton(const char *imageName, const char *labelName, const QString &caption,
                                  const QString &tip)
{
    m_rowLeft -= buttonGap + buttonWidth;
    // The border, where there is one, raises itself over the new button.
    const ImageButton button = addImageButton(this, m_artwork, imageName, labelName, caption, tip,
                                              QRect(m_rowLeft, height() - 32, buttonWidth, tw(330)));
    m_buttons.append(button.image);
    if (m_caption) {
        arrangeCaption();
    }
    return button;
}

void NoteWindow::showText(const QString &text, bool keepEndInView)
{
    m_text->setPlainText(text);
    if (m_growsWithText) {
        fitHeightToText();
    }
    if (keepEndInView) {
        m_text->verticalScrollBar()->setValue(m_text->verticalScrollBar()->maximum());
    }
    place();
    show();
    raise();
    activateWindow();
    qCInfo(lcAnnounce, "%s shown at %lld", qPrintable(objectName()), QDateTime::currentMSecsSinceEpoch());
}

void NoteWindow::fitHeightToText()
{
    // The lines the text takes at the width of its box, as the box lays them out. The box's own
    // measures, not its viewport's: a window not shown yet has not laid out its viewport.
    const int margins = 2 * (m_text->frameWidth() + int(m_text->document()->documentMargin()));
    const int textWidth = m_text->width() - m_text->verticalScrollBar()->sizeHint().width() - margins;
    const QRect needed = QFontMetrics(m_text->font())
                             .boundingRect(QRect(0, 0, textWidth, 100000), Qt::TextWordWrap, m_text->toPlainText());
    const int shown = m_text->height() - margins;
    int limit = m_designHeight * 3;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        limit = std::max(m_designHeight, screen->availableGeometry().height() / 2);
    }
    const int grown = std::clamp(height() + needed.height() + 4 - shown, m_designHeight, limit);
    const int delta = grown - height();
    if (delta == 0) {
        return;
    }
    // The text box takes the new height; the row below it (icon, caption, buttons) moves down.
    const int rowTop = m_text->geometry().bottom();
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (child != m_text && !child->isWindow() && child->y() > rowTop) {
            child->move(child->x(), child->y() + delta);
        }
    }
    m_text->resize(m_text->width(), m_text->height() + delta);
    setFixedSize(width(), grown);
    if (m_placed) {
        // Keep the window on the screen it grew on.
        if (const QScreen *screen = QGuiApplication::primaryScreen()) {
            const QRect area = screen->availableGeometry();
            move(x(), std::clamp(y(), area.top(), std::max(area.top(), area.bottom() - grown)));
        }
    }
}

void NoteWindow::paintEvent(QPaintEvent *event)
{
    const QPixmap &shown = picture();
    const int grown = height() - m_designHeight;
    if (shown.isNull() || grown <= 0) {
        PictureBox::paintEvent(event);
        return;
    }
    // Grown: the picture's top half at the top, its bottom half moved down by the growth, and its
    // middle row drawn down the height between them, so the frame still goes round the panel.
    QPainter painter(this);
    const qreal ratio = shown.devicePixelRatio();
    const int pictureHeight = pictureSize().height();
    const int top = pictureHeight / 2;
    const int bottom = pictureHeight - top - 1;
    const int width = pictureSize().width();
    const int pixels = shown.width();
    painter.drawPixmap(QRect(0, 0, width, top), shown, QRect(0, 0, pixels, qRound(top * ratio)));
    painter.drawPixmap(QRect(0, top, width, grown + 1), shown, QRect(0, qRound(top * ratio), pixels, qRound(ratio)));
    painter.drawPixmap(QRect(0, top + 1 + grown, width, bottom), shown,
                       QRect(0, qRound((top + 1) * ratio), pixels, qRound(bottom * ratio)));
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
