<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>MissedReport</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed while the computer was asleep:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missed while the clock was not running:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more times of the alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was run late: no program, web page or shutdown.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
</context>
<context>
    <name>zac</name>
    <message>
        <source>There is no media file &quot;%1&quot; (give its full path)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A program alarm needs a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address the alarm may open: only http and https addresses are opened</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zac::AlarmFile</name>
    <message>
        <source>alarm time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>media file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>web address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be kept in an alarm file: a value with a double quote must not begin with one, nor hold a comma, a line break or leading blanks. Change it and save again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It holds %1 of the 7 values of an alarm file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its first value, &quot;%1&quot;, is not an alarm time such as 7:30:00 AM.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zac::AlarmFileCommands</name>
    <message>
        <source>The alarm could not be saved to %1: %2</source>
        <translation>L&apos;alarme n&apos;a pas pu être enregistrée dans %1 : %2</translation>
    </message>
    <message>
        <source>%1 could not be opened as an alarm file. %2 The alarm was not changed.</source>
        <translation>%1 n&apos;a pas pu être ouvert comme fichier d&apos;alarme. %2 L&apos;alarme n&apos;a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>zac::Announcer</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
</context>
<context>
    <name>zac::Application</name>
    <message>
        <source>Your settings could not be saved to %1: %2

They are kept while the program runs and saved again at your next change and when you exit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zac::CalendarCommands</name>
    <message>
        <source>Calendar files (*.ics *.ICS)</source>
        <translation>Fichiers d&apos;agenda (*.ics *.ICS)</translation>
    </message>
    <message>
        <source>The reminders could not be exported to %1: %2</source>
        <translation>Les rappels n&apos;ont pas pu être exportés vers %1 : %2</translation>
    </message>
    <message>
        <source>These reminders were left out, as their date or time cannot be read:
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>%1 could not be imported. %2</source>
        <translation>%1 n&apos;a pas pu être importé. %2</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) imported.</source>
        <translation>
            <numerusform>%n rappel importé.</numerusform>
            <numerusform>%n rappels importés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Ignorés :</translation>
    </message>
    <message>
        <source>(an event without a summary)</source>
        <translation>(un événement sans titre)</translation>
    </message>
</context>
<context>
    <name>zac::ClockCommandLine</name>
    <message>
        <source>A desktop alarm clock in the notification area. Without commands it starts the clock; with commands it tells the running clock what to do, starting it in the tray first when none runs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the clock&apos;s window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide the clock&apos;s window in the tray.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End the running clock.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start the clock hidden in the tray (when it is not running yet).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set the alarm to TIME (7:30, 7:30 PM, 19:30, 19:30:15), as OK in the Options window would.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --alarm: how often it repeats (Once, Every Minute, ..., Every Hour).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --alarm: the message shown when it rings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --alarm: the alarm beeps.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --alarm: the alarm plays a media file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --alarm: the alarm starts a program (never through a shell).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --alarm: the alarm opens an http or https address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --alarm: the alarm shuts the computer down.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a reminder at WHEN (&quot;DATE TIME&quot; in your date form, ISO 8601, a time alone, or +10m, +2h) with the NOTE that follows.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snooze the ringing alarm: for the MINUTES that follow (1 to 60), or for your preferred minutes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop the ringing (or snoozed) alarm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the alarm and the reminders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --list: print them as JSON, for programs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --remind: the reminder&apos;s note.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With --snooze: for how long.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--show and --hide contradict each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--alarm-on and --alarm-off contradict each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--json goes with --list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--quit ends the clock: give it alone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: give, for example, 7:30, 7:30 PM, 19:30 or 19:30:15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give one action: --beep, --media, --program, --web or --shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 goes with --alarm TIME</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no media file &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--program needs a command</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address the alarm may open: only http and https addresses are opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--snooze and --stop contradict each other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Give --snooze and --remind in two commands: the words after them would be mistaken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes from 1 to 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected &quot;%1&quot;: a note goes after --remind WHEN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zac::ClockListing</name>
    <message>
        <source>Alarm:     %1 (%2)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repeats:   %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action:    %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Message:   %1
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders: none
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reminders:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  (past)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zac::ClockService</name>
    <message>
        <source>&quot;%1&quot; is not a time: give, for example, 7:30, 7:30 PM, 19:30 or 19:30:15</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown alarm field &quot;%1&quot;: use %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown action &quot;%1&quot;: use beep, media, program, web or shutdown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A target goes with an action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number of minutes from 1 to 60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No alarm is ringing: there is nothing to snooze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No alarm is ringing or snoozed: there is nothing to stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wrong arguments for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zac::CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>zac::CommandClient</name>
    <message>
        <source>No clock runs: no alarm is ringing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmClock: the clock could not be started: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AlarmClock: the clock did not start (is there a desktop to show it on?)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No clock answers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zac::CommandTimes</name>
    <message>
        <source>&quot;%1&quot; is not a date and time: give, for example, &quot;%2 7:30 PM&quot;, &quot;2026-12-24 19:30&quot; or &quot;+10m&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; has already passed: a reminder must lie ahead</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zac::DBusNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
</context>
<context>
    <name>zac::MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Change View</source>
        <translation>Changer d&apos;affichage</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>Changer d&apos;habillage</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Régler l&apos;alarme</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Save Setting</source>
        <translation>Enregistrer le réglage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>On Alarm</source>
        <translation>Activer l&apos;alarme</translation>
    </message>
    <message>
        <source>Off Alarm </source>
        <translation>Désactiver l&apos;alarme</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
</context>
<context>
    <name>zac::OptionsWindow</name>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>Réglage de l&apos;alarme</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Action</translation>
    </message>
    <message>
        <source>Set Alarm Action</source>
        <translation>Choisir l&apos;action de l&apos;alarme</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>SetReminder</source>
        <translation>Gérer les rappels</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos du programme</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>zac::Preferences</name>
    <message>
        <source>Your preferences could not be read from the registry store: %1</source>
        <translation>Vos préférences n&apos;ont pas pu être lues dans le registre : %1</translation>
    </message>
    <message>
        <source>Your preferences could not be saved in the registry store: %1</source>
        <translation>Vos préférences n&apos;ont pas pu être enregistrées dans le registre : %1</translation>
    </message>
</context>
<context>
    <name>zac::PreferencesPage</name>
    <message>
        <source>Snooze for :</source>
        <translation>Répéter après :</translation>
    </message>
    <message>
        <source>Repeat the sound until answered</source>
        <translation>Répéter le son jusqu&apos;à ma réponse</translation>
    </message>
    <message>
        <source>for at most :</source>
        <translation>au plus :</translation>
    </message>
    <message>
        <source>Notifications :</source>
        <translation>Notifications :</translation>
    </message>
    <message>
        <source>When the clock is hidden</source>
        <translation>Réveil masqué</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Toujours</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>Tell me what rang while the computer slept</source>
        <translation>Signaler ce qui a sonné pendant la veille</translation>
    </message>
    <message>
        <source>Show times :</source>
        <translation>Heures :</translation>
    </message>
    <message>
        <source>As my language does</source>
        <translation>Comme dans ma langue</translation>
    </message>
    <message>
        <source>12-hour (7:05:00 PM)</source>
        <translation>12 heures (7:05:00 PM)</translation>
    </message>
    <message>
        <source>24-hour (19:05:00)</source>
        <translation>24 heures (19:05:00)</translation>
    </message>
</context>
<context>
    <name>zac::ReminderCalendar</name>
    <message>
        <source>it is cancelled</source>
        <translation>il est annulé</translation>
    </message>
    <message>
        <source>it has no start time that can be read</source>
        <translation>il n&apos;a pas d&apos;heure de début lisible</translation>
    </message>
    <message>
        <source>its last occurrence is past</source>
        <translation>sa dernière occurrence est passée</translation>
    </message>
    <message>
        <source>it started in the past (%1 %2)</source>
        <translation>il a commencé dans le passé (%1 %2)</translation>
    </message>
    <message>
        <source>This is not an iCalendar file (it holds no VCALENDAR).</source>
        <translation>Ce n&apos;est pas un fichier iCalendar (il ne contient aucun VCALENDAR).</translation>
    </message>
</context>
<context>
    <name>zac::ReminderStore</name>
    <message>
        <source>it is a folder</source>
        <translation>c&apos;est un dossier</translation>
    </message>
    <message>
        <source>it does not hold text</source>
        <translation>il ne contient pas de texte</translation>
    </message>
    <message>
        <source>Your reminders could not be read from %1 (%2).

The file is kept: when you next change your reminders it is renamed to %1.unreadable and a new file is started.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the unreadable file could not be renamed: %1</source>
        <translation>le fichier illisible n&apos;a pas pu être renommé : %1</translation>
    </message>
    <message>
        <source>permission denied or the folder is read-only</source>
        <translation>accès refusé ou dossier en lecture seule</translation>
    </message>
    <message>
        <source>Your reminders could not be saved to %1: %2

They are kept while the program runs, and saving them is tried again until it succeeds.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>zac::Snooze</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Répété à %1</translation>
    </message>
</context>
</TS>
