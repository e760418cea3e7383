#pragma once

#include <QString>

class QWidget;

namespace zac {

// The file chooser. The filter uses the toolkit's form, "Description (*.a *.b)".
// An empty result means the user cancelled.
class FileChooser
{
public:
    virtual ~FileChooser() = default;

    virtual QString openFileName(QWidget *parent, const QString &filter) = 0;
    virtual QString saveFileName(QWidget *parent, const QString &filter) = 0;
};

} // namespace zac
