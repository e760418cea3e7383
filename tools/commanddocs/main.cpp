// Fills the manual page and the bash completion of the command line with the program's own lists
// (its options, the frequencies, the actions), so neither can drift from what the program takes.
//
//     zac-command-docs MAN_TEMPLATE MAN_OUT BASH_TEMPLATE BASH_OUT
//
// The templates hold @NAME@ markers, each replaced by a list in that file's own syntax.

#include "alarm/AlarmFrequency.h"
#include "remote/ClockCommandLine.h"
#include "remote/CommandNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

// A text for roff: its backslashes and dashes escaped, in double quotes.
QString roffQuoted(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\e")).replace(QLatin1Char('-'), QLatin1String("\\-"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

// A text inside bash's $'...'.
QString bashEscaped(const QString &text)
{
    QString escaped = text;
    return escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"));
}

QMap<QString, QString> manMarkers()
{
    // The frequencies, one bold name a line, with a comma after each but the last.
    const auto boldList = [](const QStringList &names) {
        QStringList lines;
        for (qsizetype i = 0; i < names.size(); ++i) {
            lines << QStringLiteral(".BR ") + roffQuoted(names.at(i)) +
                         (i + 1 < names.size() ? QStringLiteral(" ,") : QString());
        }
        return lines.join(QLatin1Char('\n'));
    };
    // --beep | --media FILE | ...: bold options, their values in italics, on one .BR line.
    QStringList parts;
    for (std::size_t i = 0; i < zac::CommandNames::actions.size(); ++i) {
        const auto &action = zac::CommandNames::actions[i];
        parts << QStringLiteral("\\-\\-") + QLatin1String(action.name);
        QString between;
        if (action.valueName) {
            between += QStringLiteral(" \\fI") + QLatin1String(action.valueName) + QStringLiteral("\\fP");
        }
        if (i + 1 < zac::CommandNames::actions.size()) {
            between += QStringLiteral(" | ");
        }
        if (!between.isEmpty()) {
            parts << QLatin1Char('"') + between + QLatin1Char('"');
        }
    }
    return {{QStringLiteral("FREQUENCIES"), boldList(zac::alarmFrequencies)},
            {QStringLiteral("ACTION_OPTIONS"), QStringLiteral(".BR ") + parts.join(QLatin1Char(' '))},
            {QStringLiteral("ACTION_NAMES"), boldList(zac::CommandNames::actionNames())}};
}

QMap<QString, QString> bashMarkers(const zac::ClockCommandLine &commandLine)
{
    QStringList frequencies;
    for (const QString &frequency : zac::alarmFrequencies) {
        frequencies << bashEscaped(frequency);
    }
    QStringList options;
    for (const QString &name : commandLine.optionNames()) {
        options << QStringLiteral("--") + name;
    }
    return {{QStringLiteral("FREQUENCIES"),
             QStringLiteral("$'") + frequencies.join(QStringLiteral("\\n")) + QLatin1Char('\'')},
            {QStringLiteral("OPTIONS"), QLatin1Char('\'') + options.join(QLatin1Char(' ')) + QLatin1Char('\'')}};
}

bool fill(const QString &templatePath, const QString &outPath, const QMap<QString, QString> &markers)
{
    QFile in(templatePath);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "zac-command-docs: cannot read %s\n", qPrintable(templatePath));
        return false;
    }
    QString text = QString::fromUtf8(in.readAll());
    for (auto it = markers.begin(); it != markers.end(); ++it) {
        const QString marker = QLatin1Char('@') + it.key() + QLatin1Char('@');
        if (!text.contains(marker)) {
            std::fprintf(stderr, "zac-command-docs: %s has no %s\n", qPrintable(templatePath), qPrintable(marker));
            return false;
        }
        text.replace(marker, it.value());
    }
    QSaveFile out(outPath);
    if (!out.open(QIODevice::WriteOnly) || out.write(text.toUtf8()) < 0 || !out.commit()) {
        std::fprintf(stderr, "zac-command-docs: cannot write %s\n", qPrintable(outPath));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 5) {
        std::fprintf(stderr, "usage: zac-command-docs MAN_TEMPLATE MAN_OUT BASH_TEMPLATE BASH_OUT\n");
        return 2;
    }
    const zac::ClockCommandLine commandLine;
    return fill(arguments[1], arguments[2], manMarkers()) && fill(arguments[3], arguments[4], bashMarkers(commandLine))
               ? 0
               : 1;
}
