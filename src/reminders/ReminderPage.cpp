#include "reminders/ReminderPage.h"

#include "common/Twips.h"
#include "reminders/ReminderList.h"
#include "reminders/ReminderTableModel.h"
#include "skins/Artwork.h"
#include "skins/ClickLabel.h"
#include "skins/ImageButton.h"
#include "skins/PictureBox.h"

#include <QHeaderView>
#include <QLabel>
#include <QTreeView>

namespace zac {

ReminderPage::ReminderPage(const Artwork &artwork, ReminderList &list, ReminderTableModel &model, QWidget *page)
    : QWidget(page), m_list(list)
{
    setObjectName(QStringLiteral("ReminderPage"));
    setGeometry(page->rect());
    // The page beneath drags the window; this layer covers it, so it stands in for it.
    setProperty("dragSurface", true);

    m_view = new QTreeView(this);
    m_view->setObjectName(QStringLiteral("ListView1"));
    m_view->setGeometry(13, 12, tw(4215), tw(2595));
    m_view->setModel(&model);
    m_view->setRootIsDecorated(false);
    m_view->setItemsExpandable(false);
    m_view->setUniformRowHeights(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_view->header()->setStretchLastSection(false);
    m_view->header()->setSectionsMovable(false);
    const int widths[] = {tw(1000), tw(1100), tw(2880)};
    for (int column = 0; column < 3; ++column) {
        m_view->setColumnWidth(column, widths[column]);
    }

    const int row = m_view->geometry().bottom() + 10;
    auto *caption = new QLabel(QStringLiteral("Time :"), this);
    caption->setObjectName(QStringLiteral("Label23"));
    caption->move(13, row + 4);
    caption->adjustSize();
    m_now = new QLabel(this);
    m_now->setObjectName(QStringLiteral("Label22"));
    m_now->setTextFormat(Qt::PlainText);
    m_now->setGeometry(caption->geometry().right() + 6, row + 4, 90, caption->height());

    const int right = m_view->geometry().right() + 1;
    const ImageButton remove =
        addImageButton(this, artwork, "ImgRemove", "lblRemove", QStringLiteral("Remove"),
                       QStringLiteral("Remove Reminder"), QRect(right - tw(750), row, tw(750), tw(330)));
    const ImageButton add =
        addImageButton(this, artwork, "ImgAdd", "lblAdd", QStringLiteral("Add"), QStringLiteral("Add Reminder"),
                       QRect(right - 2 * tw(750) - 8, row, tw(750), tw(330)));
    // The captions are plain on this page, as the other page captions.
    for (ClickLabel *label : {add.label, remove.label}) {
        QFont plain = label->font();
        plain.setBold(false);
        label->setFont(plain);
    }
    connect(add.image, &PictureBox::clicked, this, &ReminderPage::addRequested);
    connect(remove.image, &PictureBox::clicked, this, &ReminderPage::removeCurrent);
}

void ReminderPage::showCurrentTime(const QString &text)
{
    m_now->setText(text);
}

void ReminderPage::removeCurrent()
{
    const QModelIndex current = m_view->currentIndex();
    if (m_list.count() > 0 && current.isValid()) {
        m_list.removeAt(current.row());
    }
    if (m_list.count() > 0) {
        const QModelIndex now = m_view->currentIndex();
        if (now.isValid()) {
            m_view->selectionModel()->select(now, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
    }
    m_view->setFocus();
}

} // namespace zac
