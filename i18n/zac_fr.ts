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
        <translation>Alarme&#xa0;: %1</translation>
    </message>
    <message>
        <source>Reminder: %1</source>
        <translation>Rappel&#xa0;: %1</translation>
    </message>
    <message>
        <source>Missed while the computer was asleep:</source>
        <translation>Manqués pendant la mise en veille de l&apos;ordinateur&#xa0;:</translation>
    </message>
    <message>
        <source>Missed while the clock was not running:</source>
        <translation>Manqués pendant que le réveil était arrêté&#xa0;:</translation>
    </message>
    <message>
        <source>Nothing was run late: no program, web page or shutdown.</source>
        <translation>Rien n&apos;a été lancé en retard&#xa0;: ni programme, ni page web, ni arrêt.</translation>
    </message>
    <message numerus="yes">
        <source>Earlier times of the alarm, not listed: %n</source>
        <translation>
            <numerusform>(%n heure antérieure de l&apos;alarme non affichée)</numerusform>
            <numerusform>(%n heures antérieures de l&apos;alarme non affichées)</numerusform>
        </translation>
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
    <name>main</name>
    <message>
        <source>Try &quot;AlarmClock --help&quot;.</source>
        <translation>Essayez «&#xa0;AlarmClock --help&#xa0;».</translation>
    </message>
</context>
<context>
    <name>zac</name>
    <message>
        <source>There is no media file &quot;%1&quot; (give its full path)</source>
        <translation>Il n&apos;y a pas de fichier multimédia «&#xa0;%1&#xa0;» (donnez son chemin complet)</translation>
    </message>
    <message>
        <source>A program alarm needs a command</source>
        <translation>Une alarme qui lance un programme a besoin d&apos;une commande</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address the alarm may open: only http and https addresses are opened</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse web que l&apos;alarme peut ouvrir&#xa0;: seules les adresses http et https sont ouvertes</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>The %1 is too long: %2 characters, at most %3 are taken</source>
        <translation>Trop long (%1)&#xa0;: %2 caractères, %3 au plus sont acceptés</translation>
    </message>
</context>
<context>
    <name>zac::AboutPage</name>
    <message>
        <source>For questions, technical support ;</source>
        <translation>Questions et assistance technique&#xa0;:</translation>
    </message>
    <message>
        <source>Visit us on the web:</source>
        <translation>Retrouvez-nous sur le web&#xa0;:</translation>
    </message>
</context>
<context>
    <name>zac::AboutWindow</name>
    <message>
        <source>About ZorVane Alarm Clock</source>
        <translation>À propos de Zorvane Alarm Clock</translation>
    </message>
    <message>
        <source>Visit us on the web:</source>
        <translation>Retrouvez-nous sur le web&#xa0;:</translation>
    </message>
    <message>
        <source>For questions, technical support ;</source>
        <translation>Questions et assistance technique&#xa0;:</translation>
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
        <translation>Un bip sera émis</translation>
    </message>
    <message>
        <source>MP3, Midi, or Wav will be played</source>
        <translation>Un MP3, MIDI ou WAV sera lu</translation>
    </message>
    <message>
        <source>Please browse for a program to execute</source>
        <translation>Choisissez le programme à lancer</translation>
    </message>
    <message>
        <source>Enter the Web Destination URL</source>
        <translation>Saisissez l&apos;adresse web</translation>
    </message>
    <message>
        <source>This action will shut down your PC automatically</source>
        <translation>Cette action éteindra l&apos;ordinateur automatiquement</translation>
    </message>
    <message>
        <source>Action Type :</source>
        <translation>Action&#xa0;:</translation>
    </message>
    <message>
        <source>File :</source>
        <translation>Fichier&#xa0;:</translation>
    </message>
    <message>
        <source>Destination Url :</source>
        <translation>Adresse web&#xa0;:</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Programs (*)</source>
        <translation>Programmes (*)</translation>
    </message>
    <message>
        <source>Media Files (*.mp3 *.wav *.mid *.midi *.MP3 *.WAV *.MID *.MIDI)</source>
        <translation>Fichiers multimédias (*.mp3 *.wav *.mid *.midi *.MP3 *.WAV *.MID *.MIDI)</translation>
    </message>
</context>
<context>
    <name>zac::ActionTypes</name>
    <message>
        <source>Play Beep Sound</source>
        <translation>Émettre un bip</translation>
    </message>
    <message>
        <source>Play Mp3, Midi, Wav</source>
        <translation>Lire un MP3, MIDI ou WAV</translation>
    </message>
    <message>
        <source>Launch An Application Program</source>
        <translation>Lancer un programme</translation>
    </message>
    <message>
        <source>Launch Browser To A Website</source>
        <translation>Ouvrir un site web</translation>
    </message>
    <message>
        <source>Shut Down Windows</source>
        <translation>Éteindre l&apos;ordinateur</translation>
    </message>
</context>
<context>
    <name>zac::AddReminderWindow</name>
    <message>
        <source>Add Reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Set Time :</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <source>[ HH:MM:SS ]</source>
        <translation>[ HH:MM:SS ]</translation>
    </message>
    <message>
        <source>Set Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <source>Reminder Note:</source>
        <translation>Note&#xa0;:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Il est&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>A&amp;jouter</translation>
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
    <name>zac::AdvertisementWindow</name>
    <message>
        <source>Advertisement</source>
        <translation>Publicité</translation>
    </message>
</context>
<context>
    <name>zac::AlarmActions</name>
    <message>
        <source>The alarm&apos;s web address &quot;%1&quot; was not opened: only web addresses (http or https) can be opened.</source>
        <translation>L&apos;adresse web «&#xa0;%1&#xa0;» de l&apos;alarme n&apos;a pas été ouverte&#xa0;: seules les adresses web (http ou https) peuvent l&apos;être.</translation>
    </message>
</context>
<context>
    <name>zac::AlarmChooser</name>
    <message>
        <source>Alarms</source>
        <translation>Alarmes</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouvelle</translation>
    </message>
    <message>
        <source>Remove Alarm</source>
        <translation>Supprimer l&apos;alarme</translation>
    </message>
    <message>
        <source>New Alarm</source>
        <translation>Nouvelle alarme</translation>
    </message>
</context>
<context>
    <name>zac::AlarmFile</name>
    <message>
        <source>alarm time</source>
        <translation>heure d&apos;alarme</translation>
    </message>
    <message>
        <source>media file</source>
        <translation>fichier multimédia</translation>
    </message>
    <message>
        <source>program</source>
        <translation>programme</translation>
    </message>
    <message>
        <source>message</source>
        <translation>message</translation>
    </message>
    <message>
        <source>frequency</source>
        <translation>fréquence</translation>
    </message>
    <message>
        <source>action</source>
        <translation>action</translation>
    </message>
    <message>
        <source>web address</source>
        <translation>adresse web</translation>
    </message>
    <message>
        <source>The %1 &quot;%2&quot; cannot be kept in an alarm file: a value with a double quote must not begin with one, nor hold a comma, a line break or leading blanks. Change it and save again.</source>
        <translation>La valeur «&#xa0;%2&#xa0;» (%1) ne peut pas figurer dans un fichier d&apos;alarme&#xa0;: une valeur contenant un guillemet double ne doit pas commencer par l&apos;un d&apos;eux, ni contenir de virgule, de saut de ligne ou d&apos;espaces en tête. Modifiez-la et enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>It holds %1 of the 7 values of an alarm file.</source>
        <translation>Il contient %1 des 7 valeurs d&apos;un fichier d&apos;alarme.</translation>
    </message>
    <message>
        <source>Its first value, &quot;%1&quot;, is not an alarm time such as 7:30:00 AM.</source>
        <translation>Sa première valeur, «&#xa0;%1&#xa0;», n&apos;est pas une heure d&apos;alarme comme 7:30:00 AM.</translation>
    </message>
</context>
<context>
    <name>zac::AlarmFileCommands</name>
    <message>
        <source>The alarm could not be saved to %1: %2</source>
        <translation>L&apos;alarme n&apos;a pas pu être enregistrée dans %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be opened as an alarm file. %2 The alarm was not changed.</source>
        <translation>%1 n&apos;a pas pu être ouvert comme fichier d&apos;alarme. %2 L&apos;alarme n&apos;a pas été modifiée.</translation>
    </message>
</context>
<context>
    <name>zac::AlarmFrequency</name>
    <message>
        <source>Once</source>
        <translation>Une fois</translation>
    </message>
    <message>
        <source>Every Minute</source>
        <translation>Toutes les minutes</translation>
    </message>
    <message>
        <source>Every 10 Minute</source>
        <translation>Toutes les 10 minutes</translation>
    </message>
    <message>
        <source>Every 20 Minute</source>
        <translation>Toutes les 20 minutes</translation>
    </message>
    <message>
        <source>Every 30 Minute</source>
        <translation>Toutes les 30 minutes</translation>
    </message>
    <message>
        <source>Every 40 Minute</source>
        <translation>Toutes les 40 minutes</translation>
    </message>
    <message>
        <source>Every 50 Minute</source>
        <translation>Toutes les 50 minutes</translation>
    </message>
    <message>
        <source>Every Hour</source>
        <translation>Toutes les heures</translation>
    </message>
    <message>
        <source>Weekdays</source>
        <translation>En semaine</translation>
    </message>
    <message>
        <source>Weekends</source>
        <translation>Le week-end</translation>
    </message>
</context>
<context>
    <name>zac::AlarmPage</name>
    <message>
        <source>Frequency :</source>
        <translation>Fréquence&#xa0;:</translation>
    </message>
    <message>
        <source>Set Time :</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <source>[ HH : MM : SS ]</source>
        <translation>[ HH : MM : SS ]</translation>
    </message>
    <message>
        <source>Message :</source>
        <translation>Message&#xa0;:</translation>
    </message>
    <message>
        <source>Time :</source>
        <translation>Il est&#xa0;:</translation>
    </message>
</context>
<context>
    <name>zac::AlarmStore</name>
    <message>
        <source>Your alarms could not be read from the registry store: %1</source>
        <translation>Vos alarmes n&apos;ont pas pu être lues dans le magasin de registre : %1</translation>
    </message>
    <message>
        <source>%1 (not an alarm&apos;s number)</source>
        <translation>%1 (pas un numéro d&apos;alarme)</translation>
    </message>
    <message>
        <source>%1 (cannot be read)</source>
        <translation>%1 (illisible)</translation>
    </message>
    <message>
        <source>%1 (its value %2)</source>
        <translation>%1 (sa valeur %2)</translation>
    </message>
    <message>
        <source>Some alarms kept in the registry store could not be read and were left out: %1. They stay in the store as they are.</source>
        <translation>Certaines alarmes conservées dans le magasin de registre n&apos;ont pas pu être lues et ont été laissées de côté : %1. Elles restent telles quelles dans le magasin.</translation>
    </message>
    <message>
        <source>Your alarms could not be saved in the registry store: %1</source>
        <translation>Vos alarmes n&apos;ont pas pu être enregistrées dans le magasin de registre : %1</translation>
    </message>
</context>
<context>
    <name>zac::AlarmTableModel</name>
    <message>
        <source>not set</source>
        <translation>non réglée</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
</context>
<context>
    <name>zac::AnalogFace</name>
    <message>
        <source>Analog Clock</source>
        <translation>Horloge analogique</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Click to Change View</source>
        <translation>Cliquer pour changer d&apos;affichage</translation>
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
        <translation>Vos réglages n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2

Ils sont conservés tant que le programme tourne et enregistrés de nouveau à votre prochaine modification et quand vous quittez.</translation>
    </message>
    <message>
        <source>This system offers no way to wake the computer.</source>
        <translation>Ce système ne permet pas de réveiller l&apos;ordinateur.</translation>
    </message>
    <message>
        <source>your reminders (%1)</source>
        <translation>vos rappels (%1)</translation>
    </message>
    <message>
        <source>your settings (%1)</source>
        <translation>vos réglages (%1)</translation>
    </message>
    <message>
        <source>your preferences (%1)</source>
        <translation>vos préférences (%1)</translation>
    </message>
    <message>
        <source>your alarms (%1)</source>
        <translation>vos alarmes (%1)</translation>
    </message>
</context>
<context>
    <name>zac::AutostartEntry</name>
    <message>
        <source>the folder %1 cannot be created</source>
        <translation>le dossier %1 ne peut pas être créé</translation>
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
        <translation>Les rappels n&apos;ont pas pu être exportés vers %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>These reminders were left out, as their date or time cannot be read:
%1</source>
        <translation>Ces rappels ont été ignorés, car leur date ou leur heure est illisible&#xa0;:
%1</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 could not be imported. %2</source>
        <translation>%1 n&apos;a pas pu être importé. %2</translation>
    </message>
    <message>
        <source>Calendar files cannot be exported or imported: the calendar part of the program cannot be loaded (%1).</source>
        <translation>Les fichiers de calendrier ne peuvent être ni exportés ni importés&#xa0;: la partie calendrier du programme ne peut pas être chargée (%1).</translation>
    </message>
</context>
<context>
    <name>zac::CalendarReportWindow</name>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>Every event the import skipped</source>
        <translation>Chaque événement que l&apos;importation a ignoré</translation>
    </message>
    <message>
        <source>&amp;Summary</source>
        <translation>&amp;Résumé</translation>
    </message>
    <message>
        <source>What the import did, in short</source>
        <translation>Ce que l&apos;importation a fait, en bref</translation>
    </message>
</context>
<context>
    <name>zac::ClockCommandLine</name>
    <message>
        <source>A desktop alarm clock in the notification area. Without commands it starts the clock; with commands it tells the running clock what to do, starting it in the tray first when none runs.</source>
        <translation>Un réveil de bureau dans la zone de notification. Sans commande, il démarre le réveil&#xa0;; avec des commandes, il dit au réveil en cours quoi faire, en le démarrant d&apos;abord dans la zone de notification s&apos;il ne tourne pas.</translation>
    </message>
    <message>
        <source>Print this help and end.</source>
        <translation>Afficher cette aide et terminer.</translation>
    </message>
    <message>
        <source>Print the version and end.</source>
        <translation>Afficher la version et terminer.</translation>
    </message>
    <message>
        <source>Show the clock&apos;s window.</source>
        <translation>Montrer la fenêtre du réveil.</translation>
    </message>
    <message>
        <source>Hide the clock&apos;s window in the tray.</source>
        <translation>Cacher la fenêtre du réveil dans la zone de notification.</translation>
    </message>
    <message>
        <source>End the running clock.</source>
        <translation>Arrêter le réveil en cours.</translation>
    </message>
    <message>
        <source>Start the clock hidden in the tray (when it is not running yet).</source>
        <translation>Démarrer le réveil caché dans la zone de notification (s&apos;il ne tourne pas encore).</translation>
    </message>
    <message>
        <source>Set the alarm to TIME (7:30, 7:30 PM, 19:30, 19:30:15), as OK in the Options window would.</source>
        <translation>Régler l&apos;alarme à TIME (7:30, 7:30 PM, 19:30, 19:30:15), comme le ferait OK dans la fenêtre Options.</translation>
    </message>
    <message>
        <source>With --alarm: how often it repeats: %1 (any letter case); any other text rings once a day.</source>
        <translation>Avec --alarm&#xa0;: sa fréquence&#xa0;: %1 (majuscules ou minuscules)&#xa0;; tout autre texte sonne une fois par jour.</translation>
    </message>
    <message>
        <source>With --alarm: the message shown when it rings.</source>
        <translation>Avec --alarm&#xa0;: le message affiché quand elle sonne.</translation>
    </message>
    <message>
        <source>Switch the alarm on.</source>
        <translation>Activer l&apos;alarme.</translation>
    </message>
    <message>
        <source>Switch the alarm off.</source>
        <translation>Désactiver l&apos;alarme.</translation>
    </message>
    <message>
        <source>Add a reminder at WHEN (&quot;DATE TIME&quot; in your date form, ISO 8601, a time alone, or +10m, +2h) with the NOTE that follows.</source>
        <translation>Ajouter un rappel à WHEN («&#xa0;DATE HEURE&#xa0;» dans votre format de date, ISO 8601, une heure seule ou +10m, +2h), avec la NOTE qui suit.</translation>
    </message>
    <message>
        <source>Snooze the ringing alarm: for the MINUTES that follow (1 to 60), or for your preferred minutes.</source>
        <translation>Répéter l&apos;alarme qui sonne&#xa0;: dans les MINUTES qui suivent (de 1 à 60) ou après la durée choisie dans les préférences.</translation>
    </message>
    <message>
        <source>Stop the ringing (or snoozed) alarm.</source>
        <translation>Arrêter l&apos;alarme qui sonne (ou qui est répétée).</translation>
    </message>
    <message>
        <source>Print the alarm and the reminders.</source>
        <translation>Afficher l&apos;alarme et les rappels.</translation>
    </message>
    <message>
        <source>With --list: print them as JSON, for programs.</source>
        <translation>Avec --list&#xa0;: les afficher en JSON, pour les programmes.</translation>
    </message>
    <message>
        <source>With --remind: the reminder&apos;s note.</source>
        <translation>Avec --remind&#xa0;: la note du rappel.</translation>
    </message>
    <message>
        <source>With --snooze: for how long.</source>
        <translation>Avec --snooze&#xa0;: pour combien de temps.</translation>
    </message>
    <message>
        <source>--%1 is given more than once</source>
        <translation>--%1 est donné plus d&apos;une fois</translation>
    </message>
    <message>
        <source>--show and --hide contradict each other</source>
        <translation>--show et --hide se contredisent</translation>
    </message>
    <message>
        <source>--alarm-on and --alarm-off contradict each other</source>
        <translation>--alarm-on et --alarm-off se contredisent</translation>
    </message>
    <message>
        <source>--json goes with --list</source>
        <translation>--json va avec --list</translation>
    </message>
    <message>
        <source>--quit ends the clock: give it alone</source>
        <translation>--quit arrête le réveil&#xa0;: donnez-le seul</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a time: give, for example, 7:30, 7:30 PM, 19:30 or 19:30:15</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure&#xa0;: donnez par exemple 7:30, 7:30 PM, 19:30 ou 19:30:15</translation>
    </message>
    <message>
        <source>Give one action: %1</source>
        <translation>Donnez une action&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 goes with --alarm TIME</source>
        <translation>%1 va avec --alarm TIME</translation>
    </message>
    <message>
        <source>There is no media file &quot;%1&quot;</source>
        <translation>Il n&apos;y a pas de fichier multimédia «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>--program needs a command</source>
        <translation>--program demande une commande</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a web address the alarm may open: only http and https addresses are opened</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une adresse web que l&apos;alarme peut ouvrir&#xa0;: seules les adresses http et https sont ouvertes</translation>
    </message>
    <message>
        <source>--snooze and --stop contradict each other</source>
        <translation>--snooze et --stop se contredisent</translation>
    </message>
    <message>
        <source>Give --snooze and --remind in two commands: the words after them would be mistaken</source>
        <translation>Donnez --snooze et --remind en deux commandes&#xa0;: les mots qui les suivent seraient confondus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number of minutes from 1 to 60</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas un nombre de minutes entre 1 et 60</translation>
    </message>
    <message>
        <source>Unexpected &quot;%1&quot;: a note goes after --remind WHEN</source>
        <translation>«&#xa0;%1&#xa0;» inattendu&#xa0;: une note se place après --remind WHEN</translation>
    </message>
</context>
<context>
    <name>zac::ClockListing</name>
    <message>
        <source>Alarm:     %1 (%2)
</source>
        <translation>Alarme&#xa0;:     %1 (%2)
</translation>
    </message>
    <message>
        <source>not set</source>
        <translation>non réglée</translation>
    </message>
    <message>
        <source>on</source>
        <translation>activée</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivée</translation>
    </message>
    <message>
        <source>Repeats:   %1
</source>
        <translation>Fréquence&#xa0;:  %1
</translation>
    </message>
    <message>
        <source>Action:    %1
</source>
        <translation>Action&#xa0;:     %1
</translation>
    </message>
    <message>
        <source>Message:   %1
</source>
        <translation>Message&#xa0;:    %1
</translation>
    </message>
    <message>
        <source>Reminders: none
</source>
        <translation>Rappels&#xa0;:    aucun
</translation>
    </message>
    <message>
        <source>Reminders:
</source>
        <translation>Rappels&#xa0;:
</translation>
    </message>
    <message>
        <source>  (past)</source>
        <translation>  (passé)</translation>
    </message>
    <message>
        <source>Snoozed:   until %1
</source>
        <translation>Sonnera&#xa0;:    de nouveau à %1
</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zac::ClockService</name>
    <message>
        <source>&quot;%1&quot; is not a time: give, for example, 7:30, 7:30 PM, 19:30 or 19:30:15</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une heure&#xa0;: donnez par exemple 7:30, 7:30 PM, 19:30 ou 19:30:15</translation>
    </message>
    <message>
        <source>Unknown alarm field &quot;%1&quot;: use %2</source>
        <translation>Champ d&apos;alarme «&#xa0;%1&#xa0;» inconnu&#xa0;: utilisez %2</translation>
    </message>
    <message>
        <source>Unknown action &quot;%1&quot;: use %2</source>
        <translation>Action «&#xa0;%1&#xa0;» inconnue&#xa0;: utilisez %2</translation>
    </message>
    <message>
        <source>A target goes with an action</source>
        <translation>Une cible va avec une action</translation>
    </message>
    <message>
        <source>%1 is not a number of minutes from 1 to 60</source>
        <translation>%1 n&apos;est pas un nombre de minutes entre 1 et 60</translation>
    </message>
    <message>
        <source>No alarm is ringing: there is nothing to snooze</source>
        <translation>Aucune alarme ne sonne&#xa0;: rien à répéter</translation>
    </message>
    <message>
        <source>No alarm is ringing or snoozed: there is nothing to stop</source>
        <translation>Aucune alarme ne sonne ni n&apos;est répétée&#xa0;: rien à arrêter</translation>
    </message>
    <message>
        <source>Wrong arguments for %1</source>
        <translation>Arguments incorrects pour %1</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>Commande %1 inconnue</translation>
    </message>
    <message>
        <source>time</source>
        <translation>heure</translation>
    </message>
    <message>
        <source>moment</source>
        <translation>moment</translation>
    </message>
    <message>
        <source>note</source>
        <translation>note</translation>
    </message>
    <message>
        <source>The alarm field &quot;%1&quot; takes a text, not a value of type %2</source>
        <translation>Le champ d&apos;alarme «&#xa0;%1&#xa0;» prend un texte, pas une valeur de type %2</translation>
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
        <translation>Aucun réveil ne tourne&#xa0;: aucune alarme ne sonne</translation>
    </message>
    <message>
        <source>AlarmClock: the clock could not be started: %1</source>
        <translation>AlarmClock&#xa0;: le réveil n&apos;a pas pu être démarré&#xa0;: %1</translation>
    </message>
    <message>
        <source>AlarmClock: the clock did not start (is there a desktop to show it on?)</source>
        <translation>AlarmClock&#xa0;: le réveil n&apos;a pas démarré (y a-t-il un bureau pour l&apos;afficher&#xa0;?)</translation>
    </message>
    <message>
        <source>No clock answers</source>
        <translation>Aucun réveil ne répond</translation>
    </message>
</context>
<context>
    <name>zac::CommandTimes</name>
    <message>
        <source>&quot;%1&quot; is not a date and time: give, for example, &quot;%2 7:30 PM&quot;, &quot;2026-12-24 19:30&quot; or &quot;+10m&quot;</source>
        <translation>«&#xa0;%1&#xa0;» n&apos;est pas une date et une heure&#xa0;: donnez par exemple «&#xa0;%2 7:30 PM&#xa0;», «&#xa0;2026-12-24 19:30&#xa0;» ou «&#xa0;+10m&#xa0;»</translation>
    </message>
    <message>
        <source>&quot;%1&quot; has already passed: a reminder must lie ahead</source>
        <translation>«&#xa0;%1&#xa0;» est déjà passé&#xa0;: un rappel doit être à venir</translation>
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
    <name>zac::FileMenu</name>
    <message>
        <source>Set Alarm</source>
        <translation>Régler l&apos;alarme</translation>
    </message>
    <message>
        <source>Open      </source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save      </source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Export Reminders...</source>
        <translation>Exporter les rappels...</translation>
    </message>
    <message>
        <source>Import Reminders...</source>
        <translation>Importer les rappels...</translation>
    </message>
    <message>
        <source>Exit        </source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>zac::HelpMenu</name>
    <message>
        <source>Help Contents     </source>
        <translation>Sommaire de l&apos;aide</translation>
    </message>
    <message>
        <source>About Us...         </source>
        <translation>À propos...</translation>
    </message>
    <message>
        <source>   Zorvane Web Page  </source>
        <translation>Site web Zorvane</translation>
    </message>
</context>
<context>
    <name>zac::HelperWakeAlarm</name>
    <message>
        <source>No clock in this computer can wake it from sleep.</source>
        <translation>Aucune horloge de cet ordinateur ne peut le réveiller.</translation>
    </message>
    <message>
        <source>There is no system bus to reach the wake helper through.</source>
        <translation>Aucun bus système pour joindre l&apos;aide au réveil.</translation>
    </message>
    <message>
        <source>The wake helper (zac-wake) is not installed.</source>
        <translation>L&apos;aide au réveil (zac-wake) n&apos;est pas installée.</translation>
    </message>
</context>
<context>
    <name>zac::ImportReport</name>
    <message numerus="yes">
        <source>%n started in the past</source>
        <translation>
            <numerusform>%n a commencé dans le passé</numerusform>
            <numerusform>%n ont commencé dans le passé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeated for the last time in the past</source>
        <translation>
            <numerusform>%n s&apos;est répété pour la dernière fois dans le passé</numerusform>
            <numerusform>%n se sont répétés pour la dernière fois dans le passé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cancelled</source>
        <translation>
            <numerusform>%n annulé</numerusform>
            <numerusform>%n annulés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n in a time zone that is unknown</source>
        <translation>
            <numerusform>%n dans un fuseau horaire inconnu</numerusform>
            <numerusform>%n dans un fuseau horaire inconnu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n without a start that can be read</source>
        <translation>
            <numerusform>%n sans début lisible</numerusform>
            <numerusform>%n sans début lisible</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n repeating from too long ago</source>
        <translation>
            <numerusform>%n se répète depuis trop longtemps</numerusform>
            <numerusform>%n se répètent depuis trop longtemps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cut off where the file ends</source>
        <translation>
            <numerusform>%n coupé par la fin du fichier</numerusform>
            <numerusform>%n coupés par la fin du fichier</numerusform>
        </translation>
    </message>
    <message>
        <source>(an event without a summary)</source>
        <translation>(un événement sans titre)</translation>
    </message>
    <message numerus="yes">
        <source>%n reminder(s) imported.</source>
        <translation>
            <numerusform>%n rappel importé.</numerusform>
            <numerusform>%n rappels importés.</numerusform>
        </translation>
    </message>
    <message>
        <source>The file ends before its calendar does (it may have been cut short): what it holds whole was read, what followed is missing.</source>
        <translation>Le fichier se termine avant son calendrier (il a peut-être été tronqué)&#xa0;: ce qu&apos;il contient en entier a été lu, ce qui suivait manque.</translation>
    </message>
    <message numerus="yes">
        <source>%n event(s) skipped:</source>
        <translation>
            <numerusform>%n événement ignoré&#xa0;:</numerusform>
            <numerusform>%n événements ignorés&#xa0;:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The first %n:</source>
        <translation>
            <numerusform>Le premier&#xa0;:</numerusform>
            <numerusform>Les %n premiers&#xa0;:</numerusform>
        </translation>
    </message>
    <message>
        <source>Details lists all of them.</source>
        <translation>Détails les montre tous.</translation>
    </message>
    <message>
        <source>Skipped:</source>
        <translation>Ignorés&#xa0;:</translation>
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
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Skins</source>
        <translation>&amp;Habillages</translation>
    </message>
    <message>
        <source>&amp;Minimize</source>
        <translation>&amp;Réduire</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Current Time :</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm Time    :</source>
        <translation>Alarme&#xa0;:</translation>
    </message>
    <message>
        <source>Sound File     :</source>
        <translation>Fichier son&#xa0;:</translation>
    </message>
    <message>
        <source>Message       :</source>
        <translation>Message&#xa0;:</translation>
    </message>
    <message>
        <source>Alarm ON</source>
        <translation>Activée</translation>
    </message>
    <message>
        <source>Alarm OFF</source>
        <translation>Désactivée</translation>
    </message>
    <message>
        <source>F1 - Help</source>
        <translation>F1 – Aide</translation>
    </message>
    <message numerus="yes">
        <source>+%n more</source>
        <translation>
            <numerusform>+%n autre</numerusform>
            <numerusform>+%n autres</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>zac::MessageWindow</name>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
</context>
<context>
    <name>zac::MinutesBox</name>
    <message>
        <source>From %1 to %2 minutes: set to %3.</source>
        <translation>De %1 à %2 minutes&#xa0;: réglé sur %3.</translation>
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
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
</context>
<context>
    <name>zac::Preferences</name>
    <message>
        <source>Your preferences could not be read from the registry store: %1</source>
        <translation>Vos préférences n&apos;ont pas pu être lues dans le registre&#xa0;: %1</translation>
    </message>
    <message>
        <source>Your preferences could not be saved in the registry store: %1</source>
        <translation>Vos préférences n&apos;ont pas pu être enregistrées dans le registre&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>zac::PreferencesPage</name>
    <message>
        <source>Snooze for :</source>
        <translation>Répéter après&#xa0;:</translation>
    </message>
    <message>
        <source>Repeat the sound until answered</source>
        <translation>Faire sonner jusqu&apos;à ma réponse</translation>
    </message>
    <message>
        <source>for at most :</source>
        <translation>au plus&#xa0;:</translation>
    </message>
    <message>
        <source>Notifications :</source>
        <translation>Notifications&#xa0;:</translation>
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
        <translation>Heures&#xa0;:</translation>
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
    <message>
        <source>Wake the computer from sleep for alarms</source>
        <translation>Sortir l&apos;ordinateur de veille pour les alarmes</translation>
    </message>
    <message>
        <source>and for reminders</source>
        <translation>et pour les rappels</translation>
    </message>
</context>
<context>
    <name>zac::ProductInfo</name>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Made by the Zorvane alarm clock developers</source>
        <translation>Par les développeurs du réveil Zorvane</translation>
    </message>
    <message>
        <source>All rights reserved.</source>
        <translation>Tous droits réservés.</translation>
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
    <message>
        <source>too many of its occurrences lie before today to find the next one</source>
        <translation>trop de ses occurrences précèdent aujourd&apos;hui pour trouver la prochaine</translation>
    </message>
    <message>
        <source>the file ends before this event does</source>
        <translation>le fichier se termine avant la fin de cet événement</translation>
    </message>
    <message>
        <source>its time zone &quot;%1&quot; is unknown</source>
        <translation>son fuseau horaire «&#xa0;%1&#xa0;» est inconnu</translation>
    </message>
    <message>
        <source>its start (%1) is no date and time that exists</source>
        <translation>son début (%1) n&apos;est ni une date ni une heure qui existe</translation>
    </message>
</context>
<context>
    <name>zac::ReminderDates</name>
    <message>
        <source>DMY</source>
        <comment>the letters of day, month and year in the date guide</comment>
        <translation>JMA</translation>
    </message>
</context>
<context>
    <name>zac::ReminderPage</name>
    <message>
        <source>Time :</source>
        <translation>Il est&#xa0;:</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Remove Reminder</source>
        <translation>Retirer le rappel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add Reminder</source>
        <translation>Ajouter un rappel</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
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
        <translation>Vos rappels n&apos;ont pas pu être lus dans %1 (%2).

Le fichier est conservé&#xa0;: à votre prochaine modification des rappels, il est renommé en %1.unreadable et un nouveau fichier est commencé.</translation>
    </message>
    <message>
        <source>the unreadable file could not be renamed: %1</source>
        <translation>le fichier illisible n&apos;a pas pu être renommé&#xa0;: %1</translation>
    </message>
    <message>
        <source>permission denied or the folder is read-only</source>
        <translation>accès refusé ou dossier en lecture seule</translation>
    </message>
    <message>
        <source>Your reminders could not be saved to %1: %2

They are kept while the program runs, and saving them is tried again until it succeeds.</source>
        <translation>Vos rappels n&apos;ont pas pu être enregistrés dans %1&#xa0;: %2

Ils sont conservés tant que le programme tourne, et l&apos;enregistrement est retenté jusqu&apos;à ce qu&apos;il réussisse.</translation>
    </message>
</context>
<context>
    <name>zac::ReminderTableModel</name>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>zac::ReminderWindow</name>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>&amp;Snooze</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter</translation>
    </message>
</context>
<context>
    <name>zac::RunAtStartup</name>
    <message>
        <source>The registry store could not be changed: %1</source>
        <translation>Le registre n&apos;a pas pu être modifié&#xa0;: %1</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be written: %2</source>
        <translation>L&apos;entrée de démarrage automatique %1 n&apos;a pas pu être écrite&#xa0;: %2</translation>
    </message>
    <message>
        <source>The autostart entry %1 could not be removed: %2</source>
        <translation>L&apos;entrée de démarrage automatique %1 n&apos;a pas pu être supprimée&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>zac::SettingsFile</name>
    <message>
        <source>the value &quot;%1&quot; cannot be written so that it reads back the same</source>
        <translation>la valeur «&#xa0;%1&#xa0;» ne peut pas être écrite de façon à être relue à l&apos;identique</translation>
    </message>
</context>
<context>
    <name>zac::SkinChooser</name>
    <message>
        <source>Skins</source>
        <translation>Habillages</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Click to select this skin</source>
        <translation>Cliquer pour choisir cet habillage</translation>
    </message>
</context>
<context>
    <name>zac::SkinTable</name>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Skin #1</source>
        <translation>Habillage 1</translation>
    </message>
    <message>
        <source>Skin #2</source>
        <translation>Habillage 2</translation>
    </message>
</context>
<context>
    <name>zac::Snooze</name>
    <message>
        <source>Snoozed until %1</source>
        <translation>Sonnera de nouveau à %1</translation>
    </message>
</context>
<context>
    <name>zac::SocketCommands</name>
    <message>
        <source>The command is too long for the clock: at most %1 bytes</source>
        <translation>La commande est trop longue pour l&apos;horloge&#xa0;: %1 octets au plus</translation>
    </message>
</context>
<context>
    <name>zac::SplashWindow</name>
    <message>
        <source>Please wait while the alarm clock gets ready.</source>
        <translation>Veuillez patienter, le réveil se prépare.</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Chargement...</translation>
    </message>
</context>
<context>
    <name>zac::StopwatchFace</name>
    <message>
        <source>Stop Watch</source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>GO</source>
        <translation>GO</translation>
    </message>
    <message>
        <source>Click to run stop watch</source>
        <translation>Cliquer pour lancer le chronomètre</translation>
    </message>
    <message>
        <source>Click to run stopwatch</source>
        <translation>Cliquer pour lancer le chronomètre</translation>
    </message>
    <message>
        <source>STOP</source>
        <translation>STOP</translation>
    </message>
    <message>
        <source>Click to stop the stopwatch</source>
        <translation>Cliquer pour arrêter le chronomètre</translation>
    </message>
    <message>
        <source>RESET</source>
        <translation>RAZ</translation>
    </message>
    <message>
        <source>Reset the stopwatch</source>
        <translation>Remettre le chronomètre à zéro</translation>
    </message>
    <message>
        <source>Time / Date</source>
        <translation>Heure/Date</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Click to Change View</source>
        <translation>Cliquer pour changer d&apos;affichage</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>zac::TrayController</name>
    <message>
        <source>Next alarm: %1</source>
        <translation>Prochaine alarme : %1</translation>
    </message>
</context>
<context>
    <name>zac::TrayMenu</name>
    <message>
        <source>S&amp;nooze</source>
        <translation>&amp;Répéter</translation>
    </message>
    <message>
        <source>&amp;Set Alarm</source>
        <translation>Régler l&apos;&amp;alarme</translation>
    </message>
    <message>
        <source>&amp;Normal View</source>
        <translation>Affichage &amp;normal</translation>
    </message>
    <message>
        <source>Stop &amp;Watch</source>
        <translation>&amp;Chronomètre</translation>
    </message>
    <message>
        <source>&amp;Analog Clock</source>
        <translation>Horloge anal&amp;ogique</translation>
    </message>
    <message>
        <source>&amp;Run at Startup</source>
        <translation>Lancer au &amp;démarrage</translation>
    </message>
    <message>
        <source>&amp;Skins</source>
        <translation>&amp;Habillages</translation>
    </message>
    <message>
        <source>A&amp;bout...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
</context>
<context>
    <name>zac::UnsavedWindow</name>
    <message>
        <source>Not saved</source>
        <translation>Non enregistré</translation>
    </message>
    <message>
        <source>&amp;Try Again</source>
        <translation>&amp;Réessayer</translation>
    </message>
    <message>
        <source>Save again, then quit</source>
        <translation>Enregistrer de nouveau, puis quitter</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit without these changes</source>
        <translation>Quitter sans ces modifications</translation>
    </message>
    <message>
        <source>These changes could not be saved:%1

The disk may be full or the folder read-only. Free some space and choose Try Again, or choose Quit to end the program without them.</source>
        <translation>Ces modifications n&apos;ont pas pu être enregistrées&#xa0;:%1

Le disque est peut-être plein ou le dossier en lecture seule. Libérez de la place et choisissez «&#xa0;Réessayer&#xa0;», ou choisissez «&#xa0;Quitter&#xa0;» pour fermer le programme sans elles.</translation>
    </message>
</context>
<context>
    <name>zac::ViewMenu</name>
    <message>
        <source>Normal View </source>
        <translation>Affichage normal</translation>
    </message>
    <message>
        <source>Stop Watch  </source>
        <translation>Chronomètre</translation>
    </message>
    <message>
        <source>Analog Clock</source>
        <translation>Horloge analogique</translation>
    </message>
</context>
<context>
    <name>zac::WakeAlarm</name>
    <message>
        <source>The system does not let this program wake the computer.</source>
        <translation>Le système refuse que ce programme réveille l&apos;ordinateur.</translation>
    </message>
</context>
</TS>
