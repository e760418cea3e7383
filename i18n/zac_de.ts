<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>MissedReport</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm: %1</source>
        <translation>Alarm: %1</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>Erinnerung: %1</translation>
    </message>
    <message>
        <source>Missed while the computer was asleep:</source>
        <translation>Verpasst, während der Computer im Ruhezustand war:</translation>
    </message>
    <message>
        <source>Missed while the clock was not running:</source>
        <translation>Verpasst, während der Wecker nicht lief:</translation>
    </message>
    <message>
        <source>Nothing was run late: no program, web page or shutdown.</source>
        <translation>Nichts wurde nachgeholt: kein Programm, keine Webseite, kein Herunterfahren.</translation>
    </message>
    <message numerus="yes">
        <source>Earlier times of the alarm, not listed: %n</source>
        <translation>
            <numerusform>(%n frühere Alarmzeit nicht aufgeführt)</numerusform>
            <numerusform>(%n frühere Alarmzeiten nicht aufgeführt)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QtFileChooser</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Try &quot;AlarmClock --help&quot;.</source>
        <translation>Weitere Hinweise mit „AlarmClock --help“.</translation>
    </message>
</context>
<context>
    <name>zac</name>
    <message>
        <source>There is no media file &quot;%1&quot; (give its full path)</source>
        <translation>Es gibt keine Mediendatei „%1“ (geben Sie den vollständigen Pfad an)</translation>
    </message>
    <message>
        <source>A program alarm needs a command</source>
        <translation>Ein Programmalarm braucht einen Befehl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address the alarm may open: only http and https addresses are opened</source>
        <translation>„%1“ ist keine Webadresse, die der Alarm öffnen darf: nur http- und https-Adressen werden geöffnet</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>The %1 is too long: %2 characters, at most %3 are taken</source>
        <translation>Zu lang (%1): %2 Zeichen, höchstens %3 werden angenommen</translation>
    </message>
</context>
<context>
    <name>zac::AboutPage</name>
    <message>
        <source>For questions, technical support ;</source>
        <translation>Fragen und technische Hilfe:</translation>
    </message>
    <message>
        <source>Visit us on the web:</source>
        <translation>Besuchen Sie uns im Web:</translation>
    </message>
</context>
<context>
    <name>zac::AboutWindow</name>
    <message>
        <source>About ZorVane Alarm Clock</source>
        <translation>Über Zorvane Alarm Clock</translation>
    </message>
    <message>
        <source>Visit us on the web:</source>
        <translation>Besuchen Sie uns im Web:</translation>
    </message>
    <message>
        <source>For questions, technical support ;</source>
        <translation>Fragen und technische Hilfe:</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zac::ActionPage</name>
    <message>
        <source>Beep sound will be played</source>
        <translation>Ein Signalton wird abgespielt</translation>
    </message>
    <message>
        <source>MP3, Midi, or Wav will be played</source>
        <translation>MP3, MIDI oder WAV wird abgespielt</translation>
    </message>
    <message>
        <source>Please browse for a program to execute</source>
        <translation>Wählen Sie das zu startende Programm</translation>
    </message>
    <message>
        <source>Enter the Web Destination URL</source>
        <translation>Geben Sie die Webadresse ein</translation>
    </message>
    <message>
        <source>This action will shut down your PC automatically</source>
        <translation>Diese Aktion fährt den Computer selbsttätig herunter</translation>
    </message>
    <message>
        <source>Action Type :</source>
        <translation>Aktion:</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Datei:</translation>
    </message>
    <message>
        <source>Destination Url :</source>
        <translation>Webadresse:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programme (*)</translation>
    </message>
    <message>
        <source>Media Files (*.mp3 *.wav *.mid *.midi *.MP3 *.WAV *.MID *.MIDI)</source>
        <translation>Mediendateien (*.mp3 *.wav *.mid *.midi *.MP3 *.WAV *.MID *.MIDI)</translation>
    </message>
</context>
<context>
    <name>zac::ActionTypes</name>
    <message>
        <source>Play Beep Sound</source>
        <translation>Signalton abspielen</translation>
    </message>
    <message>
        <source>Play Mp3, Midi, Wav</source>
        <translation>MP3, MIDI, WAV abspielen</translation>
    </message>
    <message>
        <source>Launch An Application Program</source>
        <translation>Programm starten</translation>
    </message>
    <message>
        <source>Launch Browser To A Website</source>
        <translation>Webseite im Browser öffnen</translation>
    </message>
    <message>
        <source>Shut Down Windows</source>
        <translation>Computer herunterfahren</translation>
    </message>
</context>
<context>
    <name>zac::AddReminderWindow</name>
    <message>
        <source>Add Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Set Time :</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>[ HH:MM:SS ]</source>
        <translation>[ HH:MM:SS ]</translation>
    </message>
    <message>
        <source>Set Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <source>Reminder Note:</source>
        <translation>Notiz:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Jetzt:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>zac::AdvertisementWindow</name>
    <message>
        <source>Advertisement</source>
        <translation>Werbung</translation>
    </message>
</context>
<context>
    <name>zac::AlarmActions</name>
    <message>
        <source>The alarm&apos;s web address &quot;%1&quot; was not opened: only web addresses (http or https) can be opened.</source>
        <translation>Die Webadresse „%1“ des Alarms wurde nicht geöffnet: nur Webadressen (http oder https) können geöffnet werden.</translation>
    </message>
</context>
<context>
    <name>zac::AlarmChooser</name>
    <message>
        <source>Alarms</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>Alarm löschen</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Neuer Alarm</translation>
    </message>
</context>
<context>
    <name>zac::AlarmFile</name>
    <message>
        <source>alarm time</source>
        <translation>Alarmzeit</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>Mediendatei</translation>
    </message>
    <message>
        <source>program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>Wiederholung</translation>
    </message>
    <message>
        <source>action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>web address</source>
        <translation>Webadresse</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be kept in an alarm file: a value with a double quote must not begin with one, nor hold a comma, a line break or leading blanks. Change it and save again.</source>
        <translation>Der Wert „%2“ (%1) kann nicht in einer Alarmdatei stehen: ein Wert mit doppeltem Anführungszeichen darf nicht mit einem beginnen und weder ein Komma noch einen Zeilenumbruch noch führende Leerzeichen enthalten. Ändern Sie ihn und speichern Sie erneut.</translation>
    </message>
    <message>
        <source>It holds %1 of the 7 values of an alarm file.</source>
        <translation>Die Datei enthält %1 der 7 Werte einer Alarmdatei.</translation>
    </message>
    <message>
        <source>Its first value, &quot;%1&quot;, is not an alarm time such as 7:30:00 AM.</source>
        <translation>Der erste Wert, „%1“, ist keine Alarmzeit wie 7:30:00 AM.</translation>
    </message>
</context>
<context>
    <name>zac::AlarmFileCommands</name>
    <message>
        <source>The alarm could not be saved to %1: %2</source>
        <translation>Der Alarm konnte nicht in %1 gespeichert werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened as an alarm file. %2 The alarm was not changed.</source>
        <translation>%1 konnte nicht als Alarmdatei geöffnet werden. %2 Der Alarm bleibt unverändert.</translation>
    </message>
</context>
<context>
    <name>zac::AlarmFrequency</name>
    <message>
        <source>Once</source>
        <translation>Einmal</translation>
    </message>
    <message>
        <source>Every Minute</source>
        <translation>Jede Minute</translation>
    </message>
    <message>
        <source>Every 10 Minute</source>
        <translation>Alle 10 Minuten</translation>
    </message>
    <message>
        <source>Every 20 Minute</source>
        <translation>Alle 20 Minuten</translation>
    </message>
    <message>
        <source>Every 30 Minute</source>
        <translation>Alle 30 Minuten</translation>
    </message>
    <message>
        <source>Every 40 Minute</source>
        <translation>Alle 40 Minuten</translation>
    </message>
    <message>
        <source>Every 50 Minute</source>
        <translation>Alle 50 Minuten</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Jede Stunde</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>Montag bis Freitag</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Am Wochenende</translation>
    </message>
</context>
<context>
    <name>zac::AlarmPage</name>
    <message>
        <source>Frequency :</source>
        <translation>Wiederholung:</translation>
    </message>
    <message>
        <source>Set Time :</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>[ HH : MM : SS ]</source>
        <translation>[ HH : MM : SS ]</translation>
    </message>
    <message>
        <source>Message :</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Jetzt:</translation>
    </message>
</context>
<context>
    <name>zac::AlarmStore</name>
    <message>
        <source>Your alarms could not be read from the registry store: %1</source>
        <translation>Ihre Alarme konnten nicht aus dem Registrierungsspeicher gelesen werden: %1</translation>
    </message>
    <message>
        <source>%1 (not an alarm&apos;s number)</source>
        <translation>%1 (keine Nummer eines Alarms)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (nicht lesbar)</translation>
    </message>
    <message>
        <source>%1 (its value %2)</source>
        <translation>%1 (sein Wert %2)</translation>
    </message>
    <message>
        <source>Some alarms kept in the registry store could not be read and were left out: %1. They stay in the store as they are.</source>
        <translation>Einige im Registrierungsspeicher abgelegte Alarme konnten nicht gelesen werden und wurden ausgelassen: %1. Sie bleiben unverändert im Speicher.</translation>
    </message>
    <message>
        <source>Your alarms could not be saved in the registry store: %1</source>
        <translation>Ihre Alarme konnten nicht im Registrierungsspeicher gesichert werden: %1</translation>
    </message>
</context>
<context>
    <name>zac::AlarmTableModel</name>
    <message>
        <source>not set</source>
        <translation>nicht gestellt</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
</context>
<context>
    <name>zac::AnalogFace</name>
    <message>
        <source>Analog Clock</source>
        <translation>Analoguhr</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Click to Change View</source>
        <translation>Klicken, um die Ansicht zu wechseln</translation>
    </message>
</context>
<context>
    <name>zac::Announcer</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
</context>
<context>
    <name>zac::Application</name>
    <message>
        <source>Your settings could not be saved to %1: %2

They are kept while the program runs and saved again at your next change and when you exit.</source>
        <translation>Ihre Einstellungen konnten nicht in %1 gespeichert werden: %2

Sie bleiben erhalten, solange das Programm läuft, und werden bei Ihrer nächsten Änderung und beim Beenden erneut gespeichert.</translation>
    </message>
    <message>
        <source>This system offers no way to wake the computer.</source>
        <translation>Dieses System kann den Computer nicht wecken lassen.</translation>
    </message>
    <message>
        <source>your reminders (%1)</source>
        <translation>Ihre Erinnerungen (%1)</translation>
    </message>
    <message>
        <source>your settings (%1)</source>
        <translation>Ihre Programmeinstellungen (%1)</translation>
    </message>
    <message>
        <source>your preferences (%1)</source>
        <translation>Ihre Einstellungen (%1)</translation>
    </message>
    <message>
        <source>your alarms (%1)</source>
        <translation>Ihre Alarme (%1)</translation>
    </message>
</context>
<context>
    <name>zac::AutostartEntry</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>der Ordner %1 kann nicht angelegt werden</translation>
    </message>
</context>
<context>
    <name>zac::CalendarCommands</name>
    <message>
        <source>Calendar files (*.ics *.ICS)</source>
        <translation>Kalenderdateien (*.ics *.ICS)</translation>
    </message>
    <message>
        <source>The reminders could not be exported to %1: %2</source>
        <translation>Die Erinnerungen konnten nicht nach %1 exportiert werden: %2</translation>
    </message>
    <message>
        <source>These reminders were left out, as their date or time cannot be read:
%1</source>
        <translation>Diese Erinnerungen wurden ausgelassen, da ihr Datum oder ihre Uhrzeit nicht lesbar ist:
%1</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be imported. %2</source>
        <translation>%1 konnte nicht importiert werden. %2</translation>
    </message>
    <message>
        <source>Calendar files cannot be exported or imported: the calendar part of the program cannot be loaded (%1).</source>
        <translation>Kalenderdateien können nicht exportiert oder importiert werden: Der Kalenderteil des Programms kann nicht geladen werden (%1).</translation>
    </message>
</context>
<context>
    <name>zac::CalendarReportWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Einzelheiten</translation>
    </message>
    <message>
        <source>Every event the import skipped</source>
        <translation>Jeder Termin, den der Import übersprungen hat</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Übersicht</translation>
    </message>
    <message>
        <source>What the import did, in short</source>
        <translation>Was der Import getan hat, in Kürze</translation>
    </message>
</context>
<context>
    <name>zac::ClockCommandLine</name>
    <message>
        <source>A desktop alarm clock in the notification area. Without commands it starts the clock; with commands it tells the running clock what to do, starting it in the tray first when none runs.</source>
        <translation>Ein Desktop-Wecker im Infobereich. Ohne Befehle startet er den Wecker; mit Befehlen sagt er dem laufenden Wecker, was zu tun ist, und startet ihn zuvor im Infobereich, wenn keiner läuft.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Die Version anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the clock&apos;s window.</source>
        <translation>Das Fenster des Weckers anzeigen.</translation>
    </message>
    <message>
        <source>Hide the clock&apos;s window in the tray.</source>
        <translation>Das Fenster des Weckers im Infobereich verbergen.</translation>
    </message>
    <message>
        <source>End the running clock.</source>
        <translation>Den laufenden Wecker beenden.</translation>
    </message>
    <message>
        <source>Start the clock hidden in the tray (when it is not running yet).</source>
        <translation>Den Wecker verborgen im Infobereich starten (wenn er noch nicht läuft).</translation>
    </message>
    <message>
        <source>Set the alarm to TIME (7:30, 7:30 PM, 19:30, 19:30:15), as OK in the Options window would.</source>
        <translation>Den Alarm auf TIME stellen (7:30, 7:30 PM, 19:30, 19:30:15), wie OK im Fenster „Optionen“.</translation>
    </message>
    <message>
        <source>With --alarm: how often it repeats: %1 (any letter case); any other text rings once a day.</source>
        <translation>Mit --alarm: wie oft er sich wiederholt: %1 (Groß- und Kleinschreibung egal); jeder andere Text klingelt einmal am Tag.</translation>
    </message>
    <message>
        <source>With --alarm: the message shown when it rings.</source>
        <translation>Mit --alarm: die Nachricht, die beim Klingeln erscheint.</translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation>Den Alarm einschalten.</translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation>Den Alarm ausschalten.</translation>
    </message>
    <message>
        <source>Add a reminder at WHEN (&quot;DATE TIME&quot; in your date form, ISO 8601, a time alone, or +10m, +2h) with the NOTE that follows.</source>
        <translation>Eine Erinnerung zu WHEN anlegen („DATUM UHRZEIT“ in Ihrer Datumsschreibweise, ISO 8601, nur eine Uhrzeit oder +10m, +2h), mit der folgenden NOTE als Notiz.</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm: for the MINUTES that follow (1 to 60), or for your preferred minutes.</source>
        <translation>Den klingelnden Alarm schlummern lassen: für die folgenden MINUTES (1 bis 60) oder so lange, wie in den Einstellungen festgelegt.</translation>
    </message>
    <message>
        <source>Stop the ringing (or snoozed) alarm.</source>
        <translation>Den klingelnden (oder schlummernden) Alarm beenden.</translation>
    </message>
    <message>
        <source>Print the alarm and the reminders.</source>
        <translation>Den Alarm und die Erinnerungen ausgeben.</translation>
    </message>
    <message>
        <source>With --list: print them as JSON, for programs.</source>
        <translation>Mit --list: als JSON ausgeben, für Programme.</translation>
    </message>
    <message>
        <source>With --remind: the reminder&apos;s note.</source>
        <translation>Mit --remind: die Notiz der Erinnerung.</translation>
    </message>
    <message>
        <source>With --snooze: for how long.</source>
        <translation>Mit --snooze: wie lange.</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 ist mehr als einmal angegeben</translation>
    </message>
    <message>
        <source>--show and --hide contradict each other</source>
        <translation>--show und --hide widersprechen sich</translation>
    </message>
    <message>
        <source>--alarm-on and --alarm-off contradict each other</source>
        <translation>--alarm-on und --alarm-off widersprechen sich</translation>
    </message>
    <message>
        <source>--json goes with --list</source>
        <translation>--json gehört zu --list</translation>
    </message>
    <message>
        <source>--quit ends the clock: give it alone</source>
        <translation>--quit beendet den Wecker: geben Sie es allein an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: give, for example, 7:30, 7:30 PM, 19:30 or 19:30:15</source>
        <translation>„%1“ ist keine Uhrzeit: geben Sie zum Beispiel 7:30, 7:30 PM, 19:30 oder 19:30:15 an</translation>
    </message>
    <message>
        <source>Give one action: %1</source>
        <translation>Geben Sie eine Aktion an: %1</translation>
    </message>
    <message>
        <source>%1 goes with --alarm TIME</source>
        <translation>%1 gehört zu --alarm TIME</translation>
    </message>
    <message>
        <source>There is no media file &quot;%1&quot;</source>
        <translation>Es gibt keine Mediendatei „%1“</translation>
    </message>
    <message>
        <source>--program needs a command</source>
        <translation>--program braucht einen Befehl</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address the alarm may open: only http and https addresses are opened</source>
        <translation>„%1“ ist keine Webadresse, die der Alarm öffnen darf: nur http- und https-Adressen werden geöffnet</translation>
    </message>
    <message>
        <source>--snooze and --stop contradict each other</source>
        <translation>--snooze und --stop widersprechen sich</translation>
    </message>
    <message>
        <source>Give --snooze and --remind in two commands: the words after them would be mistaken</source>
        <translation>Geben Sie --snooze und --remind in zwei Befehlen an: die Wörter danach würden verwechselt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes from 1 to 60</source>
        <translation>„%1“ ist keine Minutenzahl von 1 bis 60</translation>
    </message>
    <message>
        <source>Unexpected &quot;%1&quot;: a note goes after --remind WHEN</source>
        <translation>Unerwartetes „%1“: eine Notiz gehört hinter --remind WHEN</translation>
    </message>
</context>
<context>
    <name>zac::ClockListing</name>
    <message>
        <source>Alarm:     %1 (%2)
</source>
        <translation>Alarm:         %1 (%2)
</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>nicht gestellt</translation>
    </message>
    <message>
        <source>on</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message>
        <source>Repeats:   %1
</source>
        <translation>Wiederholung:  %1
</translation>
    </message>
    <message>
        <source>Action:    %1
</source>
        <translation>Aktion:        %1
</translation>
    </message>
    <message>
        <source>Message:   %1
</source>
        <translation>Nachricht:     %1
</translation>
    </message>
    <message>
        <source>Reminders: none
</source>
        <translation>Erinnerungen:  keine
</translation>
    </message>
    <message>
        <source>Reminders:
</source>
        <translation>Erinnerungen:
</translation>
    </message>
    <message>
        <source>  (past)</source>
        <translation>  (vorbei)</translation>
    </message>
    <message>
        <source>Snoozed:   until %1
</source>
        <translation>Schlummert:    bis %1
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>zac::ClockService</name>
    <message>
        <source>&quot;%1&quot; is not a time: give, for example, 7:30, 7:30 PM, 19:30 or 19:30:15</source>
        <translation>„%1“ ist keine Uhrzeit: geben Sie zum Beispiel 7:30, 7:30 PM, 19:30 oder 19:30:15 an</translation>
    </message>
    <message>
        <source>Unknown alarm field &quot;%1&quot;: use %2</source>
        <translation>Unbekanntes Alarmfeld „%1“: verwenden Sie %2</translation>
    </message>
    <message>
        <source>Unknown action &quot;%1&quot;: use %2</source>
        <translation>Unbekannte Aktion „%1“: verwenden Sie %2</translation>
    </message>
    <message>
        <source>A target goes with an action</source>
        <translation>Ein Ziel gehört zu einer Aktion</translation>
    </message>
    <message>
        <source>%1 is not a number of minutes from 1 to 60</source>
        <translation>%1 ist keine Minutenzahl von 1 bis 60</translation>
    </message>
    <message>
        <source>No alarm is ringing: there is nothing to snooze</source>
        <translation>Kein Alarm klingelt: es gibt nichts zu schlummern</translation>
    </message>
    <message>
        <source>No alarm is ringing or snoozed: there is nothing to stop</source>
        <translation>Kein Alarm klingelt oder schlummert: es gibt nichts zu beenden</translation>
    </message>
    <message>
        <source>Wrong arguments for %1</source>
        <translation>Falsche Argumente für %1</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>Unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>moment</source>
        <translation>Zeitpunkt</translation>
    </message>
    <message>
        <source>note</source>
        <translation>Notiz</translation>
    </message>
    <message>
        <source>The alarm field &quot;%1&quot; takes a text, not a value of type %2</source>
        <translation>Das Alarmfeld „%1“ nimmt einen Text, keinen Wert vom Typ %2</translation>
    </message>
</context>
<context>
    <name>zac::CloseButton</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>zac::CommandClient</name>
    <message>
        <source>No clock runs: no alarm is ringing</source>
        <translation>Kein Wecker läuft: kein Alarm klingelt</translation>
    </message>
    <message>
        <source>AlarmClock: the clock could not be started: %1</source>
        <translation>AlarmClock: der Wecker konnte nicht gestartet werden: %1</translation>
    </message>
    <message>
        <source>AlarmClock: the clock did not start (is there a desktop to show it on?)</source>
        <translation>AlarmClock: der Wecker ist nicht gestartet (gibt es einen Desktop, der ihn zeigen kann?)</translation>
    </message>
    <message>
        <source>No clock answers</source>
        <translation>Kein Wecker antwortet</translation>
    </message>
</context>
<context>
    <name>zac::CommandTimes</name>
    <message>
        <source>&quot;%1&quot; is not a date and time: give, for example, &quot;%2 7:30 PM&quot;, &quot;2026-12-24 19:30&quot; or &quot;+10m&quot;</source>
        <translation>„%1“ ist kein Datum mit Uhrzeit: geben Sie zum Beispiel „%2 7:30 PM“, „2026-12-24 19:30“ oder „+10m“ an</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has already passed: a reminder must lie ahead</source>
        <translation>„%1“ ist schon vorbei: eine Erinnerung muss in der Zukunft liegen</translation>
    </message>
</context>
<context>
    <name>zac::DBusNotifications</name>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
</context>
<context>
    <name>zac::FileMenu</name>
    <message>
        <source>Set Alarm</source>
        <translation>Alarm stellen</translation>
    </message>
    <message>
        <source>Open      </source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save      </source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Export Reminders...</source>
        <translation>Erinnerungen exportieren...</translation>
    </message>
    <message>
        <source>Import Reminders...</source>
        <translation>Erinnerungen importieren...</translation>
    </message>
    <message>
        <source>Exit        </source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>zac::HelpMenu</name>
    <message>
        <source>Help Contents     </source>
        <translation>Hilfethemen</translation>
    </message>
    <message>
        <source>About Us...         </source>
        <translation>Über uns...</translation>
    </message>
    <message>
        <source>   Zorvane Web Page  </source>
        <translation>Zorvane im Web</translation>
    </message>
</context>
<context>
    <name>zac::HelperWakeAlarm</name>
    <message>
        <source>No clock in this computer can wake it from sleep.</source>
        <translation>Keine Uhr in diesem Computer kann ihn aufwecken.</translation>
    </message>
    <message>
        <source>There is no system bus to reach the wake helper through.</source>
        <translation>Kein Systembus, über den das Weckprogramm erreichbar wäre.</translation>
    </message>
    <message>
        <source>The wake helper (zac-wake) is not installed.</source>
        <translation>Das Weckprogramm (zac-wake) ist nicht installiert.</translation>
    </message>
</context>
<context>
    <name>zac::ImportReport</name>
    <message numerus="yes">
        <source>%n started in the past</source>
        <translation>
            <numerusform>%n begann in der Vergangenheit</numerusform>
            <numerusform>%n begannen in der Vergangenheit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated for the last time in the past</source>
        <translation>
            <numerusform>%n wiederholte sich zuletzt in der Vergangenheit</numerusform>
            <numerusform>%n wiederholten sich zuletzt in der Vergangenheit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n abgesagt</numerusform>
            <numerusform>%n abgesagt</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a time zone that is unknown</source>
        <translation>
            <numerusform>%n in einer unbekannten Zeitzone</numerusform>
            <numerusform>%n in einer unbekannten Zeitzone</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a start that can be read</source>
        <translation>
            <numerusform>%n ohne lesbaren Anfang</numerusform>
            <numerusform>%n ohne lesbaren Anfang</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating from too long ago</source>
        <translation>
            <numerusform>%n wiederholt sich seit zu langer Zeit</numerusform>
            <numerusform>%n wiederholen sich seit zu langer Zeit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cut off where the file ends</source>
        <translation>
            <numerusform>%n am Ende der Datei abgeschnitten</numerusform>
            <numerusform>%n am Ende der Datei abgeschnitten</numerusform>
        </translation>
    </message>
    <message>
        <source>(an event without a summary)</source>
        <translation>(ein Termin ohne Titel)</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) imported.</source>
        <translation>
            <numerusform>%n Erinnerung importiert.</numerusform>
            <numerusform>%n Erinnerungen importiert.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file ends before its calendar does (it may have been cut short): what it holds whole was read, what followed is missing.</source>
        <translation>Die Datei endet vor ihrem Kalender (sie wurde vielleicht abgeschnitten): Was sie vollständig enthält, wurde gelesen; was danach kam, fehlt.</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) skipped:</source>
        <translation>
            <numerusform>%n Termin übersprungen:</numerusform>
            <numerusform>%n Termine übersprungen:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n:</source>
        <translation>
            <numerusform>Der erste:</numerusform>
            <numerusform>Die ersten %n:</numerusform>
        </translation>
    </message>
    <message>
        <source>Details lists all of them.</source>
        <translation>Einzelheiten zeigt sie alle.</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Übersprungen:</translation>
    </message>
</context>
<context>
    <name>zac::MainWindow</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Change View</source>
        <translation>Ansicht wechseln</translation>
    </message>
    <message>
        <source>Change skin</source>
        <translation>Design wechseln</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Set Alarm</source>
        <translation>Alarm stellen</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save Setting</source>
        <translation>Einstellung speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>On Alarm</source>
        <translation>Alarm ein</translation>
    </message>
    <message>
        <source>Off Alarm </source>
        <translation>Alarm aus</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Skins</source>
        <translation>D&amp;esigns</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Minimieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Current Time :</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <source>Alarm Time    :</source>
        <translation>Alarmzeit:</translation>
    </message>
    <message>
        <source>Sound File     :</source>
        <translation>Tondatei:</translation>
    </message>
    <message>
        <source>Message       :</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Alarm ON</source>
        <translation>Alarm EIN</translation>
    </message>
    <message>
        <source>Alarm OFF</source>
        <translation>Alarm AUS</translation>
    </message>
    <message>
        <source>F1 - Help</source>
        <translation>F1 – Hilfe</translation>
    </message>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n weiterer</numerusform>
            <numerusform>+%n weitere</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zac::MessageWindow</name>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
</context>
<context>
    <name>zac::MinutesBox</name>
    <message>
        <source>From %1 to %2 minutes: set to %3.</source>
        <translation>Von %1 bis %2 Minuten: auf %3 gesetzt.</translation>
    </message>
</context>
<context>
    <name>zac::NoteWindow</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>zac::OptionsWindow</name>
    <message>
        <source>Alarm</source>
        <translation>Alarm</translation>
    </message>
    <message>
        <source>Alarm Setting</source>
        <translation>Alarmeinstellung</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Set Alarm Action</source>
        <translation>Aktion des Alarms festlegen</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>SetReminder</source>
        <translation>Erinnerungen verwalten</translation>
    </message>
    <message>
        <source>About us...</source>
        <translation>Über uns...</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über das Programm</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Einstellungen</translation>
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
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
</context>
<context>
    <name>zac::Preferences</name>
    <message>
        <source>Your preferences could not be read from the registry store: %1</source>
        <translation>Ihre Einstellungen konnten nicht aus dem Registry-Speicher gelesen werden: %1</translation>
    </message>
    <message>
        <source>Your preferences could not be saved in the registry store: %1</source>
        <translation>Ihre Einstellungen konnten nicht im Registry-Speicher gesichert werden: %1</translation>
    </message>
</context>
<context>
    <name>zac::PreferencesPage</name>
    <message>
        <source>Snooze for :</source>
        <translation>Schlummerzeit:</translation>
    </message>
    <message>
        <source>Repeat the sound until answered</source>
        <translation>Ton wiederholen, bis ich antworte</translation>
    </message>
    <message>
        <source>for at most :</source>
        <translation>höchstens:</translation>
    </message>
    <message>
        <source>Notifications :</source>
        <translation>Meldungen:</translation>
    </message>
    <message>
        <source>When the clock is hidden</source>
        <translation>Wenn ausgeblendet</translation>
    </message>
    <message>
        <source>Always</source>
        <translation>Immer</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Tell me what rang while the computer slept</source>
        <translation>Melden, was während des Ruhezustands klingelte</translation>
    </message>
    <message>
        <source>Show times :</source>
        <translation>Uhrzeiten:</translation>
    </message>
    <message>
        <source>As my language does</source>
        <translation>Wie in meiner Sprache</translation>
    </message>
    <message>
        <source>12-hour (7:05:00 PM)</source>
        <translation>12-Stunden-Format</translation>
    </message>
    <message>
        <source>24-hour (19:05:00)</source>
        <translation>24-Stunden-Format</translation>
    </message>
    <message>
        <source>Wake the computer from sleep for alarms</source>
        <translation>Computer für Alarme aufwecken</translation>
    </message>
    <message>
        <source>and for reminders</source>
        <translation>und für Erinnerungen</translation>
    </message>
</context>
<context>
    <name>zac::ProductInfo</name>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>Made by the Zorvane alarm clock developers</source>
        <translation>Von den Entwicklern des Zorvane-Weckers</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Alle Rechte vorbehalten.</translation>
    </message>
</context>
<context>
    <name>zac::ReminderCalendar</name>
    <message>
        <source>it is cancelled</source>
        <translation>er ist abgesagt</translation>
    </message>
    <message>
        <source>it has no start time that can be read</source>
        <translation>er hat keine lesbare Anfangszeit</translation>
    </message>
    <message>
        <source>its last occurrence is past</source>
        <translation>sein letzter Termin ist vorbei</translation>
    </message>
    <message>
        <source>it started in the past (%1 %2)</source>
        <translation>er begann in der Vergangenheit (%1 %2)</translation>
    </message>
    <message>
        <source>This is not an iCalendar file (it holds no VCALENDAR).</source>
        <translation>Dies ist keine iCalendar-Datei (sie enthält kein VCALENDAR).</translation>
    </message>
    <message>
        <source>too many of its occurrences lie before today to find the next one</source>
        <translation>vor heute liegen zu viele seiner Termine, um den nächsten zu finden</translation>
    </message>
    <message>
        <source>the file ends before this event does</source>
        <translation>die Datei endet vor dem Ende dieses Termins</translation>
    </message>
    <message>
        <source>its time zone &quot;%1&quot; is unknown</source>
        <translation>seine Zeitzone „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>its start (%1) is no date and time that exists</source>
        <translation>sein Anfang (%1) ist kein Datum und keine Uhrzeit, die es gibt</translation>
    </message>
</context>
<context>
    <name>zac::ReminderDates</name>
    <message>
        <source>DMY</source>
        <comment>the letters of day, month and year in the date guide</comment>
        <translation>TMJ</translation>
    </message>
</context>
<context>
    <name>zac::ReminderPage</name>
    <message>
        <source>Time :</source>
        <translation>Jetzt:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Remove Reminder</source>
        <translation>Erinnerung löschen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Add Reminder</source>
        <translation>Erinnerung hinzufügen</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Erinnerungen</translation>
    </message>
</context>
<context>
    <name>zac::ReminderStore</name>
    <message>
        <source>it is a folder</source>
        <translation>es ist ein Ordner</translation>
    </message>
    <message>
        <source>it does not hold text</source>
        <translation>es enthält keinen Text</translation>
    </message>
    <message>
        <source>Your reminders could not be read from %1 (%2).

The file is kept: when you next change your reminders it is renamed to %1.unreadable and a new file is started.</source>
        <translation>Ihre Erinnerungen konnten nicht aus %1 gelesen werden (%2).

Die Datei bleibt erhalten: wenn Sie Ihre Erinnerungen das nächste Mal ändern, wird sie in %1.unreadable umbenannt und eine neue Datei begonnen.</translation>
    </message>
    <message>
        <source>the unreadable file could not be renamed: %1</source>
        <translation>die unlesbare Datei konnte nicht umbenannt werden: %1</translation>
    </message>
    <message>
        <source>permission denied or the folder is read-only</source>
        <translation>keine Berechtigung, oder der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>Your reminders could not be saved to %1: %2

They are kept while the program runs, and saving them is tried again until it succeeds.</source>
        <translation>Ihre Erinnerungen konnten nicht in %1 gespeichert werden: %2

Sie bleiben erhalten, solange das Programm läuft, und das Speichern wird wiederholt, bis es gelingt.</translation>
    </message>
</context>
<context>
    <name>zac::ReminderTableModel</name>
    <message>
        <source>Time</source>
        <translation>Uhrzeit</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Notiz</translation>
    </message>
</context>
<context>
    <name>zac::ReminderWindow</name>
    <message>
        <source>Reminder</source>
        <translation>Erinnerung</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Schlummern</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Schlummern</translation>
    </message>
</context>
<context>
    <name>zac::RunAtStartup</name>
    <message>
        <source>The registry store could not be changed: %1</source>
        <translation>Der Registry-Speicher konnte nicht geändert werden: %1</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be written: %2</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be removed: %2</source>
        <translation>Der Autostart-Eintrag %1 konnte nicht entfernt werden: %2</translation>
    </message>
</context>
<context>
    <name>zac::SettingsFile</name>
    <message>
        <source>the value &quot;%1&quot; cannot be written so that it reads back the same</source>
        <translation>der Wert „%1“ kann nicht so geschrieben werden, dass er unverändert zurückgelesen wird</translation>
    </message>
</context>
<context>
    <name>zac::SkinChooser</name>
    <message>
        <source>Skins</source>
        <translation>Designs</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Click to select this skin</source>
        <translation>Klicken, um dieses Design zu wählen</translation>
    </message>
</context>
<context>
    <name>zac::SkinTable</name>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Skin #1</source>
        <translation>Design 1</translation>
    </message>
    <message>
        <source>Skin #2</source>
        <translation>Design 2</translation>
    </message>
</context>
<context>
    <name>zac::Snooze</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Schlummert bis %1</translation>
    </message>
</context>
<context>
    <name>zac::SocketCommands</name>
    <message>
        <source>The command is too long for the clock: at most %1 bytes</source>
        <translation>Der Befehl ist für den Wecker zu lang: höchstens %1 Bytes</translation>
    </message>
</context>
<context>
    <name>zac::SplashWindow</name>
    <message>
        <source>Please wait while the alarm clock gets ready.</source>
        <translation>Bitte warten, der Wecker wird vorbereitet.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Wird geladen...</translation>
    </message>
</context>
<context>
    <name>zac::StopwatchFace</name>
    <message>
        <source>Stop Watch</source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>START</translation>
    </message>
    <message>
        <source>Click to run stop watch</source>
        <translation>Klicken, um die Stoppuhr zu starten</translation>
    </message>
    <message>
        <source>Click to run stopwatch</source>
        <translation>Klicken, um die Stoppuhr zu starten</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOPP</translation>
    </message>
    <message>
        <source>Click to stop the stopwatch</source>
        <translation>Klicken, um die Stoppuhr anzuhalten</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>NULL</translation>
    </message>
    <message>
        <source>Reset the stopwatch</source>
        <translation>Stoppuhr auf null stellen</translation>
    </message>
    <message>
        <source>Time / Date</source>
        <translation>Zeit/Datum</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Click to Change View</source>
        <translation>Klicken, um die Ansicht zu wechseln</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>zac::TrayController</name>
    <message>
        <source>Next alarm: %1</source>
        <translation>Nächster Alarm: %1</translation>
    </message>
</context>
<context>
    <name>zac::TrayMenu</name>
    <message>
        <source>S&amp;nooze</source>
        <translation>Schl&amp;ummern</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>Alarm &amp;stellen</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>&amp;Normalansicht</translation>
    </message>
    <message>
        <source>Stop &amp;Watch</source>
        <translation>S&amp;toppuhr</translation>
    </message>
    <message>
        <source>&amp;Analog Clock</source>
        <translation>&amp;Analoguhr</translation>
    </message>
    <message>
        <source>&amp;Run at Startup</source>
        <translation>Beim Anmelden sta&amp;rten</translation>
    </message>
    <message>
        <source>&amp;Skins</source>
        <translation>&amp;Designs</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>B&amp;eenden</translation>
    </message>
</context>
<context>
    <name>zac::UnsavedWindow</name>
    <message>
        <source>Not saved</source>
        <translation>Nicht gespeichert</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Save again, then quit</source>
        <translation>Erneut speichern, dann beenden</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit without these changes</source>
        <translation>Ohne diese Änderungen beenden</translation>
    </message>
    <message>
        <source>These changes could not be saved:%1

The disk may be full or the folder read-only. Free some space and choose Try Again, or choose Quit to end the program without them.</source>
        <translation>Diese Änderungen konnten nicht gespeichert werden:%1

Der Datenträger ist vielleicht voll oder der Ordner schreibgeschützt. Schaffen Sie Platz und wählen Sie „Wiederholen“, oder wählen Sie „Beenden“, um das Programm ohne sie zu beenden.</translation>
    </message>
</context>
<context>
    <name>zac::ViewMenu</name>
    <message>
        <source>Normal View </source>
        <translation>Normalansicht</translation>
    </message>
    <message>
        <source>Stop Watch  </source>
        <translation>Stoppuhr</translation>
    </message>
    <message>
        <source>Analog Clock</source>
        <translation>Analoguhr</translation>
    </message>
</context>
<context>
    <name>zac::WakeAlarm</name>
    <message>
        <source>The system does not let this program wake the computer.</source>
        <translation>Das System erlaubt diesem Programm das Wecken nicht.</translation>
    </message>
</context>
</TS>
