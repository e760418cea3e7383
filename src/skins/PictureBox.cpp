/*
 * Draws a picture at a widget's top-left corner and turns mouse input into clicked and
 * leftButtonMoved signals. A picture read from a file keeps its path, so releasePicture can drop
 * the pixels and restorePicture can read them back; setPicture forgets the path. event() swallows
 * any event that m_press.becameDrag accepts, and a release emits clicked() only when
 * m_press.release accepts it for the widget's rect.
 */
#include "skins/PictureBox.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>

namespace zac {

PictureBox::PictureBox(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags)
{
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_pictureFile.clear();
    update();
}

// Read past the pixmap cache: a picture let go of must not stay behind in it.
QPixmap PictureBox::readPicture(const QString &path)
{
    return QPixmap::fromImage(QImage(path));
}

void PictureBox::setPictureFile(const QString &path)
{
    setPicture(readPicture(path));
    m_pictureFile = path;
}

void PictureBox::releasePicture()
{
    // Only a picture with a file behind it is dropped, because a pixmap set directly could not be
    // read back.
    if (!m_pictureFile.isEmpty()) {
        m_picture = QPixmap();
    }
}

void PictureBox::restorePicture()
{
    if (!m_pictureFile.isEmpty() && m_picture.isNull()) {
        m_picture = readPicture(m_pictureFile);
        update();
    }
}

void PictureBox::setBackground(const QColor &color)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, color);
    setPalette(pal);
    setAutoFillBackground(true);
}

void PictureBox::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull()) {
        return;
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, m_picture);
}

bool PictureBox::event(QEvent *event)
{
    if (m_press.becameDrag(event)) {
        return true;
    }
    return QWidget::event(event);
}

void PictureBox::mousePressEvent(QMouseEvent *event)
{
    m_press.press(event);
    // Accepting the press keeps the following move and release events coming to this widget.
    event->accept();
}

void PictureBox::mouseMoveEvent(QMouseEvent *event)
{
    // Only a move with the left button alone held signals; any other button held as well stops it.
    if (event->buttons() == Qt::LeftButton) {
        emit leftButtonMoved();
    }
}

void PictureBox::mouseReleaseEvent(QMouseEvent *event)
{
    if (m_press.release(event, rect())) {
        emit clicked();
    }
}

} // namespace zac

namespace zac {

void PictureBox::prepareToShow()
{
    ensurePolished();
    winId();
    // Painting once loads the fonts and pictures the first paint on screen would wait for.
    grab();
}

} // namespace zac
