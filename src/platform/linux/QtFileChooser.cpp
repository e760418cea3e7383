/*
 * Shows the toolkit's open and save file dialogs over a parent window; each returns the chosen
 * path, or an empty string when the user cancels.
 */
#include "platform/linux/QtFileChooser.h"

#include <QFileDialog>

namespace zac {

QString QtFileChooser::openFileName(QWidget *parent, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, tr("Open"), QString(), filter);
}

QString QtFileChooser::saveFileName(QWidget *parent, const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, tr("Save As"), QString(), filter);
}

} // namespace zac
