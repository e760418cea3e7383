#pragma once

#include "skins/ClickPress.h"

#include <QPixmap>
#include <QWidget>

namespace zac {

// A surface that shows a picture at its top-left corner, unscaled and clipped to its own size,
// over its background colour: windows, picture boxes and image controls alike. Skins replace
// the picture; children lie on top of it.
class PictureBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap picture READ picture WRITE setPicture)
public:
    explicit PictureBox(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    const QPixmap &picture() const { return m_picture; }
    // The area the picture covers, in the window's pixels (a picture for a scaled screen has more pixels).
    QSize pictureSize() const { return m_picture.deviceIndependentSize().toSize(); }
    void setPicture(const QPixmap &picture);

    // A built-in picture, read from its file. A window off screen may let go of it and read it
    // again before it is shown; a picture set otherwise (a skin's) is not touched by these.
    void setPictureFile(const QString &path);
    void releasePicture();
    void restorePicture();

    // A plain background colour under the picture.
    void setBackground(const QColor &color);

    // For a window shown at a moment that matters (an alarm): makes its native window and paints
    // it once off screen ahead of time, so that showing it only maps it.
    void prepareToShow();

signals:
    void clicked();
    // The left button is down and the pointer moves: the surface may drag its window.
    void leftButtonMoved();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    static QPixmap readPicture(const QString &path);

    QPixmap m_picture;
    QString m_pictureFile;
    ClickPress m_press;
};

} // namespace zac
