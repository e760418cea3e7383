#include "app/TrayMenu.h"

namespace zac {

TrayMenu::TrayMenu(QWidget *parent) : QMenu(QStringLiteral("Systray"), parent)
{
    setObjectName(QStringLiteral("mPopupSys"));

    // Shown only while a message waits for its answer.
    m_snooze = addItem("mSnooze", tr("S&nooze"));
    m_snooze->setVisible(false);
    m_snooze->setEnabled(false);
    connect(addItem("mAlarm", tr("&Set Alarm")), &QAction::triggered, this, &TrayMenu::setAlarmRequested);
    addDash("dash4");
    connect(addItem("mNormal", tr("&Normal View")), &QAction::triggered, this,
            [this] { emit viewRequested(Face::Normal); });
    connect(addItem("mStop", tr("Stop &Watch")), &QAction::triggered, this,
            [this] { emit viewRequested(Face::StopWatch); });
    connect(addItem("mAnalog", tr("&Analog Clock")), &QAction::triggered, this,
            [this] { emit viewRequested(Face::Analog); });
    addDash("dash3");
    // The features behind these three live in their own windows; each stays disabled until its
    // window connects it, so no item looks alive and does nothing.
    m_runAtStartup = addItem("mRunStartup", tr("&Run at Startup"));
    m_runAtStartup->setCheckable(true);
    m_runAtStartup->setEnabled(false);
    addDash("dash2");
    m_skins = addItem("mSkins", tr("&Skins"));
    m_skins->setEnabled(false);
    m_about = addItem("mAbout", tr("A&bout..."));
    m_about->setEnabled(false);
    addDash("dash1");
    connect(addItem("mPopExit", tr("E&xit")), &QAction::triggered, this, &TrayMenu::exitRequested);
}

QAction *TrayMenu::addItem(const char *name, const QString &caption)
{
    QAction *action = addAction(caption);
    action->setObjectName(QLatin1String(name));
    return action;
}

void TrayMenu::addDash(const char *name)
{
    addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace zac
