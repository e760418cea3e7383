#pragma once

#include <QCoreApplication>

#include "platform/FileChooser.h"

namespace zac {

// The toolkit's file dialogs (the desktop's own where the platform theme offers them).
class QtFileChooser final : public FileChooser
{
    Q_DECLARE_TR_FUNCTIONS(QtFileChooser)
public:
    QString openFileName(QWidget *parent, const QString &filter) override;
    QString saveFileName(QWidget *parent, const QString &filter) override;
};

} // namespace zac
