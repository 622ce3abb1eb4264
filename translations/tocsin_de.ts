<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Free software under the GPL-3.0-or-later</source>
        <translation>Freie Software unter der GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tocsin %1 (C) 2026 Tocsin team</source>
        <translation>Tocsin %1 (C) 2026 Tocsin-Team</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>Website: </translation>
    </message>
    <message>
        <source>Visit the Tocsin website</source>
        <translation>Die Tocsin-Website besuchen</translation>
    </message>
</context>
<context>
    <name>AddTaskDialog</name>
    <message>
        <source>Add new task of timed playback</source>
        <translation>Neue zeitgesteuerte Wiedergabe hinzufügen</translation>
    </message>
    <message>
        <source>The Name of Playback(Required, the name cannot be duplicated):</source>
        <translation>Name der Wiedergabe (Pflichtfeld, der Name darf nicht doppelt vorkommen):</translation>
    </message>
    <message>
        <source>The default date of play is &apos;every day&apos;. Please select it according to the actual situation</source>
        <translation>Standardmäßig wird „jeden Tag“ gespielt. Bitte nach Bedarf wählen</translation>
    </message>
    <message>
        <source>Playback time</source>
        <translation>Wiedergabezeit</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Endzeit:</translation>
    </message>
    <message>
        <source>Playback mode:</source>
        <translation>Wiedergabemodus:</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Timed playback</source>
        <translation>Zeitgesteuerte Wiedergabe</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Which directory do you want to back up the timed playback task to? , please choose</source>
        <translation>In welchen Ordner sollen die Wiedergabeaufgaben gesichert werden? Bitte wählen</translation>
    </message>
    <message>
        <source>Please select the directory with scheduled playing task storage</source>
        <translation>Bitte den Ordner mit den gesicherten Wiedergabeaufgaben wählen</translation>
    </message>
    <message>
        <source>The scheduled playback task has been backed up</source>
        <translation>Die Wiedergabeaufgaben wurden gesichert</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>sie ist ein symbolischer Link</translation>
    </message>
    <message>
        <source>its copy would go through a symbolic link</source>
        <translation>ihre Kopie würde über einen symbolischen Link gehen</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>sie ist keine normale Datei</translation>
    </message>
    <message>
        <source>%1 is incomplete. These files could not be copied:</source>
        <translation>%1 ist unvollständig. Diese Dateien konnten nicht kopiert werden:</translation>
    </message>
    <message>
        <source>The backup</source>
        <translation>Die Sicherung</translation>
    </message>
    <message>
        <source>The import</source>
        <translation>Der Import</translation>
    </message>
    <message>
        <source>The timed playback task has been imported.</source>
        <translation>Die Wiedergabeaufgaben wurden importiert.</translation>
    </message>
</context>
<context>
    <name>CalendarPreviewDialog</name>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Left out, since they have a time of day: %1</source>
        <translation>Ausgelassen, da sie eine Uhrzeit haben: %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> und %1 weitere</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Feiertag</translation>
    </message>
    <message>
        <source>Day schedule: %1</source>
        <translation>Tagesplan: %1</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Preview of the calendar import</source>
        <translation>Vorschau des Kalenderimports</translation>
    </message>
    <message>
        <source>The calendar has %1 events with whole days. Choose what each becomes; nothing is saved before OK.</source>
        <translation>Der Kalender enthält %1 ganztägige Termine. Wählen Sie, was aus jedem wird; vor OK wird nichts gespeichert.</translation>
    </message>
    <message>
        <source>1 of them lies wholly before today and starts as Skip.</source>
        <translation>1 davon liegt ganz vor heute und steht zunächst auf Überspringen.</translation>
    </message>
    <message>
        <source>%1 of them lie wholly before today and start as Skip.</source>
        <translation>%1 davon liegen ganz vor heute und stehen zunächst auf Überspringen.</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation>K&amp;ategorie:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Erster Tag</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Letzter Tag</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Kategorien</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Wird zu</translation>
    </message>
    <message>
        <source>&amp;Selected events become:</source>
        <translation>Aus&amp;gewählte Termine werden zu:</translation>
    </message>
    <message>
        <source>Today, %1, becomes a holiday: no bell rings for the rest of the day.</source>
        <translation>Heute, %1, wird ein Feiertag: Für den Rest des Tages läutet keine Glocke.</translation>
    </message>
    <message>
        <source>Today, %1, becomes a day of the schedule %2.</source>
        <translation>Heute, %1, wird ein Tag des Plans %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSubscribeDialog</name>
    <message>
        <source>Subscribe to a calendar address</source>
        <translation>Kalenderadresse abonnieren</translation>
    </message>
    <message>
        <source>Tocsin fetches the calendar now, at every start and once a day, and keeps its holidays current. Dates you entered yourself are never taken out.</source>
        <translation>Tocsin lädt den Kalender jetzt, bei jedem Start und einmal täglich, und hält seine Feiertage aktuell. Selbst eingetragene Daten werden nie entfernt.</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse:</translation>
    </message>
    <message>
        <source>&amp;New events become:</source>
        <translation>&amp;Neue Termine werden zu:</translation>
    </message>
    <message>
        <source>Enter an http, https or webcal address, such as https://example.org/holidays.ics.</source>
        <translation>Geben Sie eine http-, https- oder webcal-Adresse ein, etwa https://example.org/holidays.ics.</translation>
    </message>
</context>
<context>
    <name>CalendarSubscriber</name>
    <message>
        <source>The calendar at %1 cannot be used: %2. Nothing was subscribed.</source>
        <translation>Der Kalender unter %1 ist nicht verwendbar: %2. Es wurde nichts abonniert.</translation>
    </message>
    <message>
        <source>Subscribed to %1: %2 dates added. Tocsin fetches it again at every start and once a day.</source>
        <translation>%1 abonniert: %2 Daten hinzugefügt. Tocsin lädt ihn bei jedem Start und einmal täglich erneut.</translation>
    </message>
</context>
<context>
    <name>ClockSyncWatch</name>
    <message>
        <source>The clock has not been synchronised for an hour: bells may ring at the wrong time</source>
        <translation>Die Uhr ist seit einer Stunde nicht synchronisiert: Glocken können zur falschen Zeit läuten</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Displays all playback tasks</source>
        <translation>Zeigt alle Wiedergabeaufgaben</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Show today&apos;s playback task</source>
        <translation>Zeigt die heutigen Wiedergabeaufgaben</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>Displays weekly scheduled playback tasks</source>
        <translation>Zeigt die Wiedergabeaufgaben dieser Woche</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Displays scheduled tasks for this month</source>
        <translation>Zeigt die Aufgaben dieses Monats</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>Add timing playing task</source>
        <translation>Zeitgesteuerte Wiedergabe hinzufügen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying</source>
        <translation>Wiedergabeaufgabe ändern: zum Ändern eine Zeile wählen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete timed playback task: select a row when deleting</source>
        <translation>Wiedergabeaufgabe löschen: zum Löschen eine Zeile wählen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>beenden</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try tocsin --help.</source>
        <translation>Siehe tocsin --help.</translation>
    </message>
</context>
<context>
    <name>DataFolderCheck</name>
    <message>
        <source>Tocsin cannot save files in its data folder %1: new tasks, holidays and settings will not be kept.</source>
        <translation>Tocsin kann in seinem Datenordner %1 keine Dateien speichern: neue Aufgaben, Feiertage und Einstellungen gehen verloren.</translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: it is not a regular file.</source>
        <translation>Tocsin kann %1 nicht lesen: Es ist keine normale Datei.</translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: %2.</source>
        <translation>Tocsin kann %1 nicht lesen: %2.</translation>
    </message>
</context>
<context>
    <name>DataReload</name>
    <message>
        <source>%1 was changed by another program, but Tocsin could not read all of it: %2.
Tocsin goes on with what it had read before; until the file is mended, changes to it are not saved.</source>
        <translation>%1 wurde von einem anderen Programm geändert, aber Tocsin konnte die Datei nicht vollständig lesen: %2.
Tocsin arbeitet mit dem zuvor Gelesenen weiter; bis die Datei repariert ist, werden Änderungen daran nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>DayHeading</name>
    <message>
        <source>Mondays</source>
        <translation>Montags</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>Dienstags</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>Mittwochs</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Donnerstags</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>Freitags</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>Samstags</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>Sonntags</translation>
    </message>
    <message>
        <source>%1 of week B</source>
        <translation>%1 der Woche B</translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation>%1–%2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>%1 %2 — %3</source>
        <translation>%1 %2 — %3</translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation> (%1)</translation>
    </message>
    <message>
        <source>: %1, nothing rings today</source>
        <translation>: %1, heute läutet nichts</translation>
    </message>
    <message>
        <source>: %1, nothing rings that day</source>
        <translation>: %1, an diesem Tag läutet nichts</translation>
    </message>
    <message>
        <source>: no task is due today</source>
        <translation>: heute ist keine Aufgabe fällig</translation>
    </message>
    <message>
        <source>: no task is due that day</source>
        <translation>: an diesem Tag ist keine Aufgabe fällig</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Heute: %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 erledigt</translation>
    </message>
    <message>
        <source>%1 playing now</source>
        <translation>%1 läuft gerade</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 verpasst</translation>
    </message>
    <message>
        <source>%1 will not ring</source>
        <translation>%1 läuten nicht</translation>
    </message>
    <message>
        <source>%1 to come</source>
        <translation>%1 stehen bevor</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1: no bells</source>
        <translation>%1: keine Glocken</translation>
    </message>
    <message>
        <source>%1: 1 bell — %2</source>
        <translation>%1: 1 Glocke — %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2 bells — %3</source>
        <translation>%1: %2 Glocken — %3</translation>
    </message>
</context>
<context>
    <name>DayPlan</name>
    <message>
        <source>its playlist played through by %1</source>
        <translation>Wiedergabeliste bis %1 durchgespielt</translation>
    </message>
    <message>
        <source>stopped by the user at %1</source>
        <translation>um %1 vom Benutzer angehalten</translation>
    </message>
    <message>
        <source>; failed: </source>
        <translation>; fehlgeschlagen: </translation>
    </message>
    <message>
        <source>, but its playlist file is missing</source>
        <translation>, aber ihre Wiedergabelistendatei fehlt</translation>
    </message>
    <message>
        <source>, but its playlist is empty</source>
        <translation>, aber ihre Wiedergabeliste ist leer</translation>
    </message>
    <message>
        <source>, playing now</source>
        <translation>, läuft gerade</translation>
    </message>
    <message>
        <source>it is a holiday</source>
        <translation>es ist ein Feiertag</translation>
    </message>
    <message>
        <source>today is a holiday</source>
        <translation>heute ist ein Feiertag</translation>
    </message>
    <message>
        <source>the %1 box is ticked</source>
        <translation>das Kästchen %1 ist angekreuzt</translation>
    </message>
    <message>
        <source>its start and end both lie in the hour the clocks skip</source>
        <translation>Start und Ende liegen beide in der Stunde, die bei der Zeitumstellung entfällt</translation>
    </message>
    <message>
        <source>its start %1 lies in the hour the clocks skip; it starts at %2</source>
        <translation>sein Start %1 liegt in der Stunde, die bei der Zeitumstellung entfällt; er beginnt um %2</translation>
    </message>
    <message>
        <source>its playlist file is missing</source>
        <translation>ihre Wiedergabelistendatei fehlt</translation>
    </message>
    <message>
        <source>its playlist is empty</source>
        <translation>ihre Wiedergabeliste ist leer</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>beginnt um %1</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Nächste: %1 %2</translation>
    </message>
    <message>
        <source>ended at its end time %1</source>
        <translation>zu ihrer Endzeit %1 beendet</translation>
    </message>
    <message>
        <source>on time</source>
        <translation>pünktlich</translation>
    </message>
    <message>
        <source>late, as the computer caught up after a pause</source>
        <translation>verspätet, da der Computer nach einer Pause nachholte</translation>
    </message>
    <message>
        <source>after a restart</source>
        <translation>nach einem Neustart</translation>
    </message>
    <message>
        <source>on request</source>
        <translation>auf Anforderung</translation>
    </message>
    <message>
        <source>started at %1, %2</source>
        <translation>um %1 gestartet, %2</translation>
    </message>
    <message>
        <source>it was added or changed after %1</source>
        <translation>sie wurde nach %1 hinzugefügt oder geändert</translation>
    </message>
    <message>
        <source>the computer&apos;s clock jumped over %1</source>
        <translation>die Uhr des Computers sprang über %1</translation>
    </message>
    <message>
        <source>Tocsin was not running at %1</source>
        <translation>Tocsin lief um %1 nicht</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, listed earlier, starts at the same second</source>
        <translation>„%1“, weiter oben eingetragen, beginnt in derselben Sekunde</translation>
    </message>
    <message>
        <source>output %1 is not available</source>
        <translation>Ausgabe %1 ist nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>DaySchedulesDialog</name>
    <message>
        <source>Day schedules</source>
        <translation>Tagespläne</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Pläne</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Dated entries</source>
        <translation>Datierte Einträge</translation>
    </message>
    <message>
        <source>A date&apos;s entry beats the week. Where entries overlap, the one covering fewer days wins; of equal ones, the later in the list.</source>
        <translation>Ein Eintrag für ein Datum geht der Woche vor. Überschneiden sich Einträge, gilt der mit weniger Tagen; bei gleich vielen der spätere in der Liste.</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Von:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;bis:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>&amp;Plan:</translation>
    </message>
    <message>
        <source>Add date</source>
        <translation>Datum hinzufügen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete date</source>
        <translation>Datum löschen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and keeps its name.</source>
        <translation>„Normal“ ist fest eingebaut und behält seinen Namen.</translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and cannot be deleted.</source>
        <translation>„Normal“ ist fest eingebaut und kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is used by %2 task(s) and %3 weekday or dated entry(s). Delete it anyway? Its tasks then ring on Normal days (unless they belong to another schedule too), its weekdays run Normal and its dated entries are removed.</source>
        <translation>„%1“ wird von %2 Aufgabe(n) und %3 Wochentags- oder Datumseintrag/-einträgen verwendet. Trotzdem löschen? Seine Aufgaben läuten dann an Normal-Tagen (außer sie gehören auch zu einem anderen Plan), seine Wochentage laufen nach Normal und seine datierten Einträge werden entfernt.</translation>
    </message>
    <message>
        <source>Delete schedule</source>
        <translation>Plan löschen</translation>
    </message>
    <message>
        <source>The range ends before it starts: %1 comes before %2.</source>
        <translation>Der Zeitraum endet vor seinem Beginn: %1 liegt vor %2.</translation>
    </message>
    <message>
        <source>Choose the entry to change in the list first.</source>
        <translation>Wählen Sie zuerst den zu ändernden Eintrag in der Liste.</translation>
    </message>
    <message>
        <source>%1 runs %2, by the entry selected in the list.</source>
        <translation>%1 läuft nach %2, gemäß dem in der Liste gewählten Eintrag.</translation>
    </message>
    <message>
        <source>No entry covers %1 (it runs %2). Choose a schedule and press &quot;Add date&quot; to give it one.</source>
        <translation>Kein Eintrag deckt %1 ab (es läuft %2). Wählen Sie einen Plan und drücken Sie „Datum hinzufügen“, um einen anzulegen.</translation>
    </message>
</context>
<context>
    <name>DayTimelineWidget</name>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 bis %3</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Standardausgabe</translation>
    </message>
</context>
<context>
    <name>DigitClockWidget</name>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
</context>
<context>
    <name>EarlierData</name>
    <message>
        <source>Tocsin could not copy the tasks and settings of an earlier version from %1 to its data folder %2 (%3). They are still in %1; Tocsin starts without them.</source>
        <translation>Tocsin konnte die Aufgaben und Einstellungen einer früheren Version nicht von %1 in seinen Datenordner %2 kopieren (%3). Sie liegen weiterhin in %1; Tocsin startet ohne sie.</translation>
    </message>
    <message>
        <source>Tocsin now keeps its tasks and settings in %1. The files of an earlier version were copied there from %2 (they are still there, but are no longer used): %3.</source>
        <translation>Tocsin bewahrt seine Aufgaben und Einstellungen jetzt in %1 auf. Die Dateien einer früheren Version wurden aus %2 dorthin kopiert (sie liegen noch dort, werden aber nicht mehr verwendet): %3.</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>The task &quot;%1&quot; is no longer stored as it was shown: song.ini was changed by another program meanwhile. Nothing was changed; the table now shows the tasks as stored.</source>
        <translation>Die Aufgabe „%1“ ist nicht mehr so gespeichert, wie sie angezeigt wurde: song.ini wurde inzwischen von einem anderen Programm geändert. Es wurde nichts geändert; die Tabelle zeigt jetzt die gespeicherten Aufgaben.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is no longer stored as it was shown: song.ini was changed by another program meanwhile. Nothing was deleted; the table now shows the tasks as stored.</source>
        <translation>Die Aufgabe „%1“ ist nicht mehr so gespeichert, wie sie angezeigt wurde: song.ini wurde inzwischen von einem anderen Programm geändert. Es wurde nichts gelöscht; die Tabelle zeigt jetzt die gespeicherten Aufgaben.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>%1 could not be played (%2)</source>
        <translation>%1 konnte nicht abgespielt werden (%2)</translation>
    </message>
    <message>
        <source>its playlist %1 is missing</source>
        <translation>ihre Wiedergabeliste %1 fehlt</translation>
    </message>
    <message>
        <source>its playlist %1 is empty</source>
        <translation>ihre Wiedergabeliste %1 ist leer</translation>
    </message>
    <message>
        <source>the volume was not set: %1</source>
        <translation>die Lautstärke wurde nicht gesetzt: %1</translation>
    </message>
    <message>
        <source>Failed at %1: %2</source>
        <translation>Fehler um %1: %2</translation>
    </message>
    <message>
        <source>Failed at %1: &quot;%2&quot;: %3</source>
        <translation>Fehler um %1: „%2“: %3</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>Playback tasks</source>
        <translation>Wiedergabeaufgaben</translation>
    </message>
    <message>
        <source>Shutdown time</source>
        <translation>Ausschaltzeit</translation>
    </message>
    <message>
        <source>Click the title bar of table to sort</source>
        <translation>Zum Sortieren auf Spaltenkopf klicken</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Today&apos;s task</source>
        <translation>Heutige Aufgaben</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Timed Playback Setting:</source>
        <translation>Einstellungen der Wiedergabe:</translation>
    </message>
    <message>
        <source>Not Play Back on the Following Dates</source>
        <translation>An folgenden Tagen nicht abspielen</translation>
    </message>
    <message>
        <source>Within a Week</source>
        <translation>In der Woche</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Within a Year</source>
        <translation>Im Jahr</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Stop the Currently Playing</source>
        <translation>Wiedergabe stoppen</translation>
    </message>
    <message>
        <source>Current playback task:</source>
        <translation>Aktuelle Aufgabe:</translation>
    </message>
    <message>
        <source>Playlist content</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Play mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Sequenz</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufall</translation>
    </message>
    <message>
        <source>System Volume</source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>Open regular shutdown</source>
        <translation>Tägliches Ausschalten</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>When playing video, full screen</source>
        <translation>Videos im Vollbild abspielen</translation>
    </message>
    <message>
        <source>Use the volume of the Settings</source>
        <translation>Lautstärke der Einstellungen verwenden</translation>
    </message>
    <message>
        <source> Add timing playing task.</source>
        <translation> Zeitgesteuerte Wiedergabe hinzufügen.</translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying.</source>
        <translation>Wiedergabeaufgabe ändern: zum Ändern eine Zeile wählen.</translation>
    </message>
    <message>
        <source> Delete timed playback task: select a row when deleting.</source>
        <translation> Wiedergabeaufgabe löschen: zum Löschen eine Zeile wählen.</translation>
    </message>
    <message>
        <source>List today&apos;s scheduled playback tasks</source>
        <translation>Heutige Wiedergabeaufgaben anzeigen</translation>
    </message>
    <message>
        <source> List scheduled playback tasks for the week</source>
        <translation> Wiedergabeaufgaben dieser Woche anzeigen</translation>
    </message>
    <message>
        <source>List scheduled playback tasks for the month</source>
        <translation>Wiedergabeaufgaben dieses Monats anzeigen</translation>
    </message>
    <message>
        <source>List all scheduled playback tasks</source>
        <translation>Alle Wiedergabeaufgaben anzeigen</translation>
    </message>
    <message>
        <source>Add: click on the calendar, select a date, click &apos;add&apos; button</source>
        <translation>Hinzufügen: im Kalender ein Datum wählen, dann „Neu“ klicken</translation>
    </message>
    <message>
        <source>Delete: choose a date on the left, click &apos;Delete&apos; button</source>
        <translation>Löschen: links ein Datum wählen, dann „Löschen“ klicken</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>How to use</source>
        <translation>Bedienungshilfe</translation>
    </message>
    <message>
        <source>The help pages were not found: help/index.html is missing beside the program.</source>
        <translation>Die Hilfeseiten wurden nicht gefunden: help/index.html fehlt neben dem Programm.</translation>
    </message>
</context>
<context>
    <name>HolidayCalendar</name>
    <message>
        <source>the event &quot;%1&quot;</source>
        <translation>der Termin „%1“</translation>
    </message>
    <message>
        <source>the event %1</source>
        <translation>der Termin %1</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>ein Termin ohne Namen</translation>
    </message>
    <message>
        <source>%1 has no start date</source>
        <translation>%1 hat kein Anfangsdatum</translation>
    </message>
    <message>
        <source>%1 has a date that does not exist</source>
        <translation>%1 hat ein Datum, das es nicht gibt</translation>
    </message>
    <message>
        <source>%1 lasts longer than 366 days</source>
        <translation>%1 dauert länger als 366 Tage</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which a whole-day event cannot</source>
        <translation>%1 wiederholt sich öfter als einmal täglich, was ein ganztägiger Termin nicht kann</translation>
    </message>
    <message>
        <source>the repetition rule of %1 repeats too often to be a holiday</source>
        <translation>die Wiederholungsregel von %1 wiederholt zu oft für einen Feiertag</translation>
    </message>
    <message>
        <source>the repetition rule of %1 cannot be read</source>
        <translation>die Wiederholungsregel von %1 ist nicht lesbar</translation>
    </message>
    <message>
        <source>it is too complex to read within 5 seconds</source>
        <translation>sie ist zu komplex, um sie in 5 Sekunden zu lesen</translation>
    </message>
    <message>
        <source>%1 is too complex to read within 5 seconds</source>
        <translation>%1 ist zu komplex, um in 5 Sekunden gelesen zu werden</translation>
    </message>
    <message>
        <source>the %1 of %2 cannot be read</source>
        <translation>%1 von %2 ist nicht lesbar</translation>
    </message>
    <message>
        <source>start date</source>
        <translation>das Anfangsdatum</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>das Enddatum</translation>
    </message>
    <message>
        <source>length</source>
        <translation>die Dauer</translation>
    </message>
    <message>
        <source>repetition rule</source>
        <translation>die Wiederholungsregel</translation>
    </message>
    <message>
        <source>extra dates</source>
        <translation>die zusätzlichen Daten</translation>
    </message>
    <message>
        <source>excluded dates</source>
        <translation>die ausgenommenen Daten</translation>
    </message>
    <message>
        <source>replaced occurrence</source>
        <translation>das ersetzte Vorkommen</translation>
    </message>
    <message>
        <source>status</source>
        <translation>der Status</translation>
    </message>
    <message>
        <source>it is not an iCalendar file</source>
        <translation>es ist keine iCalendar-Datei</translation>
    </message>
    <message>
        <source>it holds too many days to be a calendar of holidays</source>
        <translation>sie enthält zu viele Tage für einen Feiertagskalender</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>es ist keine Datei</translation>
    </message>
    <message>
        <source>it is too large to be a calendar</source>
        <translation>sie ist zu groß für einen Kalender</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>sie ist nicht lesbar (%1)</translation>
    </message>
</context>
<context>
    <name>HolidayImport</name>
    <message>
        <source>Added 1 date</source>
        <translation>1 Datum hinzugefügt</translation>
    </message>
    <message>
        <source>Added %1 dates</source>
        <translation>%1 Daten hinzugefügt</translation>
    </message>
    <message>
        <source>, 1 was already listed</source>
        <translation>, 1 war schon eingetragen</translation>
    </message>
    <message>
        <source>, %1 were already listed</source>
        <translation>, %1 waren schon eingetragen</translation>
    </message>
    <message>
        <source>; 1 day goes to a day schedule</source>
        <translation>; 1 Tag kommt in einen Tagesplan</translation>
    </message>
    <message>
        <source>; %1 days go to day schedules</source>
        <translation>; %1 Tage kommen in Tagespläne</translation>
    </message>
    <message>
        <source>; 1 event with a time of day was not a holiday and was left out</source>
        <translation>; 1 Termin mit Uhrzeit war kein Feiertag und wurde ausgelassen</translation>
    </message>
    <message>
        <source>; %1 events with a time of day were not holidays and were left out</source>
        <translation>; %1 Termine mit Uhrzeit waren keine Feiertage und wurden ausgelassen</translation>
    </message>
    <message>
        <source>Import holidays from a calendar file</source>
        <translation>Feiertage aus einer Kalenderdatei importieren</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-Dateien (*.ics)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Reading the calendar…</source>
        <translation>Kalender wird gelesen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The holiday list would hold more than %1 dates. No holiday was added.</source>
        <translation>Die Feiertagsliste hätte mehr als %1 Daten. Es wurde kein Feiertag hinzugefügt.</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2. No holiday was added.</source>
        <translation>%1 kann nicht importiert werden: %2. Es wurde kein Feiertag hinzugefügt.</translation>
    </message>
</context>
<context>
    <name>HttpFetch</name>
    <message>
        <source>the answer is too large to be a calendar</source>
        <translation>die Antwort ist zu groß für einen Kalender</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>der Server hat nicht rechtzeitig geantwortet</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>der Server antwortete %1 %2</translation>
    </message>
</context>
<context>
    <name>LeftOut</name>
    <message>
        <source>it holds %1 more dates than its quantity of %2</source>
        <translation>sie enthält %1 Daten mehr als ihre Anzahl von %2</translation>
    </message>
    <message>
        <source>holidays</source>
        <translation>Feiertage</translation>
    </message>
    <message>
        <source>, and those were not read</source>
        <translation>, und diese wurden nicht gelesen</translation>
    </message>
    <message>
        <source>: saving would lose them</source>
        <translation>: Speichern würde sie verlieren</translation>
    </message>
    <message>
        <source>only the first %1 of its %2 %3 were read</source>
        <translation>nur die ersten %1 ihrer %2 %3 wurden gelesen</translation>
    </message>
    <message>
        <source>it holds %1 %3 and only the first %2 were read: saving would lose the others</source>
        <translation>sie enthält %1 %3 und nur die ersten %2 wurden gelesen: Speichern würde die übrigen verlieren</translation>
    </message>
    <message>
        <source>Tocsin did not read all of %1: %2. Until the file is mended, changes to it are not saved.</source>
        <translation>Tocsin hat %1 nicht vollständig gelesen: %2. Bis die Datei repariert ist, werden Änderungen daran nicht gespeichert.</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>Einträge</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>the table may hold at most %1 tasks</source>
        <translation>die Tabelle kann höchstens %1 Aufgaben aufnehmen</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Dem Betriebssystem fehlt
Speicher oder Ressourcen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Die angegebene Datei wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Der angegebene Pfad wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Das Betriebssystem verweigerte
den Zugriff auf die angegebene Datei.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Für den Vorgang war nicht genug Speicher vorhanden.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Die .EXE-Datei ist ungültig
(keine Win32-.EXE oder Fehler im .EXE-Abbild).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Es trat eine Freigabeverletzung auf. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>Die Dateizuordnung ist
unvollständig oder ungültig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, da die Anfrage zu lange dauerte.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>Die DDE-Transaktion ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>Die DDE-Transaktion konnte nicht
abgeschlossen werden, da andere DDE-Transaktionen
bearbeitet wurden.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Mit der angegebenen Dateiendung
ist kein Programm verknüpft.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>Die angegebene Programmbibliothek wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Unbekannter Fehler (%1) aufgetreten.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Der Link kann nicht geöffnet werden:

</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Welcome to use Tocsin,web site: </source>
        <translation>Willkommen bei Tocsin, Website: </translation>
    </message>
    <message>
        <source>Click the task to ring in the table first.</source>
        <translation>Klicken Sie zuerst in der Tabelle auf die Aufgabe, die läuten soll.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Subscribe to a calendar address…</source>
        <translation>Kalenderadresse abonnieren…</translation>
    </message>
    <message>
        <source>Day schedules…</source>
        <translation>Tagespläne…</translation>
    </message>
    <message>
        <source>Operation(&amp;O)</source>
        <translation>&amp;Bedienung</translation>
    </message>
    <message>
        <source>Backup(&amp;B)</source>
        <translation>&amp;Sicherung</translation>
    </message>
    <message>
        <source>   website:  </source>
        <translation>   Website:  </translation>
    </message>
    <message>
        <source>Add a play task</source>
        <translation>Wiedergabeaufgabe hinzufügen</translation>
    </message>
    <message>
        <source>Modify..</source>
        <translation>Ändern...</translation>
    </message>
    <message>
        <source>Delete..</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This Week..</source>
        <translation>Diese Woche...</translation>
    </message>
    <message>
        <source>This Month..</source>
        <translation>Dieser Monat...</translation>
    </message>
    <message>
        <source>All..</source>
        <translation>Alle...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Toolbar(&amp;T)</source>
        <translation>&amp;Werkzeugleiste</translation>
    </message>
    <message>
        <source>Status bar(&amp;S)</source>
        <translation>&amp;Statusleiste</translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>Heutiger Plan</translation>
    </message>
    <message>
        <source>Backup timing playback task</source>
        <translation>Zeitgesteuerte Wiedergabeaufgaben sichern</translation>
    </message>
    <message>
        <source>Import the timed playback task</source>
        <translation>Zeitgesteuerte Wiedergabeaufgaben importieren</translation>
    </message>
    <message>
        <source>Import holidays from a calendar file…</source>
        <translation>Feiertage aus einer Kalenderdatei importieren…</translation>
    </message>
    <message>
        <source>About(&amp;A)...</source>
        <translation>Ü&amp;ber...</translation>
    </message>
    <message>
        <source>How to use</source>
        <translation>Bedienungshilfe</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <translation>Mit der Desktop-Sitzung starten</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Möchten Sie das Programm wirklich beenden?</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Jetzt läuten</translation>
    </message>
</context>
<context>
    <name>ManagedMode</name>
    <message>
        <source>This bell computer&apos;s schedule is managed centrally</source>
        <translation>Der Plan dieses Glockencomputers wird zentral verwaltet</translation>
    </message>
</context>
<context>
    <name>MediaFilters</name>
    <message>
        <source>Media file(ALL TYPE)</source>
        <translation>Mediendatei (ALLE TYPEN)</translation>
    </message>
    <message>
        <source>		Mp3 File(*.mp3)</source>
        <translation>		MP3-Datei(*.mp3)</translation>
    </message>
    <message>
        <source>		VOB File(*.VOB)</source>
        <translation>		VOB-Datei(*.VOB)</translation>
    </message>
    <message>
        <source>		RM  File(*.rm) </source>
        <translation>		RM-Datei(*.rm) </translation>
    </message>
    <message>
        <source>		Mp4 File(*.mp4)</source>
        <translation>		MP4-Datei(*.mp4)</translation>
    </message>
    <message>
        <source>		SWF File(*.swf)</source>
        <translation>		SWF-Datei(*.swf)</translation>
    </message>
    <message>
        <source>		MIDI File(*.midi)</source>
        <translation>		MIDI-Datei(*.midi)</translation>
    </message>
    <message>
        <source>		MOV File(*.mov)</source>
        <translation>		MOV-Datei(*.mov)</translation>
    </message>
    <message>
        <source>		DVD File(*.dvd)</source>
        <translation>		DVD-Datei(*.dvd)</translation>
    </message>
    <message>
        <source>		MPEG File(*.mpeg)</source>
        <translation>		MPEG-Datei(*.mpeg)</translation>
    </message>
    <message>
        <source>		Asf File(*.asf)</source>
        <translation>		ASF-Datei(*.asf)</translation>
    </message>
    <message>
        <source>		Wma File(*.wma)</source>
        <translation>		WMA-Datei(*.wma)</translation>
    </message>
    <message>
        <source>		Video File(*.dat)</source>
        <translation>		Videodatei(*.dat)</translation>
    </message>
    <message>
        <source>		Wave File(*.wav)</source>
        <translation>		WAV-Datei(*.wav)</translation>
    </message>
    <message>
        <source>		AVI File(*.avi)</source>
        <translation>		AVI-Datei(*.avi)</translation>
    </message>
    <message>
        <source>		Movie File(*.mov)</source>
        <translation>		Filmdatei(*.mov)</translation>
    </message>
    <message>
        <source>		Media File(*.wmv)</source>
        <translation>		Mediendatei(*.wmv)</translation>
    </message>
    <message>
        <source>		Mid File(*.mid;*,rmi)</source>
        <translation>		MID-Datei(*.mid;*,rmi)</translation>
    </message>
    <message>
        <source>		All File(*.*)</source>
        <translation>		Alle Dateien(*.*)</translation>
    </message>
</context>
<context>
    <name>ModifyTaskDialog</name>
    <message>
        <source>Modify the task of timed palyback</source>
        <translation>Zeitgesteuerte Wiedergabe ändern</translation>
    </message>
    <message>
        <source>The name of task(Required, the name connot be dulicated):</source>
        <translation>Name der Aufgabe (Pflichtfeld, der Name darf nicht doppelt vorkommen):</translation>
    </message>
    <message>
        <source>Date of play</source>
        <translation>Wiedergabedatum</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Wiedergabezeit</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Play mode:</source>
        <translation>Modus:</translation>
    </message>
</context>
<context>
    <name>PlayAreaPanel</name>
    <message>
        <source>no mixer</source>
        <translation>n. v.</translation>
    </message>
    <message>
        <source>(%1 %)</source>
        <translation>(%1 %)</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>Play / pause</source>
        <translation>Abspielen / Pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
</context>
<context>
    <name>PowerOffCheck</name>
    <message>
        <source>the login manager did not answer</source>
        <translation>der Anmeldedienst hat nicht geantwortet</translation>
    </message>
    <message>
        <source>the login manager answered &quot;%1&quot;</source>
        <translation>der Anmeldedienst antwortete „%1“</translation>
    </message>
    <message>
        <source>This computer will not let Tocsin switch it off (%1).

The daily shutdown stays switched on, but the computer will keep running until the administrator allows Tocsin to power it off.</source>
        <translation>Dieser Computer lässt sich von Tocsin nicht ausschalten (%1).

Das tägliche Ausschalten bleibt eingeschaltet, aber der Computer läuft weiter, bis der Administrator Tocsin das Ausschalten erlaubt.</translation>
    </message>
</context>
<context>
    <name>ScheduleEdits</name>
    <message>
        <source>Please type a name for the schedule.</source>
        <translation>Bitte geben Sie einen Namen für den Plan ein.</translation>
    </message>
    <message>
        <source>A schedule&apos;s name cannot hold a comma: tasks list their schedules separated by commas.</source>
        <translation>Der Name eines Plans darf kein Komma enthalten: Aufgaben führen ihre Pläne durch Kommas getrennt auf.</translation>
    </message>
    <message>
        <source>There is already a schedule named &quot;%1&quot;.</source>
        <translation>Es gibt bereits einen Plan namens „%1“.</translation>
    </message>
</context>
<context>
    <name>ScheduleWeekBox</name>
    <message>
        <source>Mon</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mi</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Fr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Week B:</source>
        <translation>Woche B:</translation>
    </message>
    <message>
        <source>Every week:</source>
        <translation>Jede Woche:</translation>
    </message>
    <message>
        <source>%1, every week</source>
        <translation>%1, jede Woche</translation>
    </message>
    <message>
        <source>%1, week B</source>
        <translation>%1, Woche B</translation>
    </message>
    <message>
        <source>Two-week rotation</source>
        <translation>Zweiwöchiger Wechsel</translation>
    </message>
    <message>
        <source>A date in week A:</source>
        <translation>Ein Datum in Woche A:</translation>
    </message>
    <message>
        <source>%1 (not a listed schedule)</source>
        <translation>%1 (kein eingetragener Plan)</translation>
    </message>
</context>
<context>
    <name>SchedulingHost</name>
    <message>
        <source>The computer could not be shut down: </source>
        <translation>Der Computer konnte nicht ausgeschaltet werden: </translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>The shutdown time has been set.</source>
        <translation>Die Ausschaltzeit wurde gesetzt.</translation>
    </message>
    <message>
        <source>Add a date that does not require timing play</source>
        <translation>Datum ohne zeitgesteuerte Wiedergabe hinzufügen</translation>
    </message>
    <message>
        <source>Do you really want to add%1this date?</source>
        <translation>Möchten Sie das Datum %1 wirklich hinzufügen?</translation>
    </message>
</context>
<context>
    <name>StorageWarnings</name>
    <message>
        <source>Tocsin cannot write its log %1: %2.
The events are kept in memory (the last %3) and written to the log once it can be written again.</source>
        <translation>Tocsin kann sein Protokoll %1 nicht schreiben: %2.
Die Ereignisse werden im Speicher gehalten (die letzten %3) und ins Protokoll geschrieben, sobald es wieder beschreibbar ist.</translation>
    </message>
</context>
<context>
    <name>TaskCommands</name>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>Möchten Sie sie wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>TaskDialog</name>
    <message>
        <source>(%1 %)</source>
        <translation>(%1 %)</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>Ausgabe:</translation>
    </message>
    <message>
        <source>Schedules:</source>
        <translation>Pläne:</translation>
    </message>
    <message>
        <source>Please fill in the name of the playback task.</source>
        <translation>Bitte geben Sie den Namen der Wiedergabeaufgabe ein.</translation>
    </message>
    <message>
        <source>A task named &quot;%1&quot; already exists. Please choose another name.</source>
        <translation>Eine Aufgabe namens „%1“ gibt es bereits. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source>The volume must be a whole number from 0 to 65535.</source>
        <translation>Die Lautstärke muss eine ganze Zahl von 0 bis 65535 sein.</translation>
    </message>
    <message>
        <source>The end time is not after the start time, so this task plays until its playlist ends or until the end time comes round the next day. Keep these times?</source>
        <translation>Die Endzeit liegt nicht nach der Startzeit, daher spielt diese Aufgabe, bis ihre Wiedergabeliste endet oder die Endzeit am nächsten Tag erreicht ist. Diese Zeiten beibehalten?</translation>
    </message>
    <message>
        <source>Add the network URL to the playlist (optional, please refer to the software&apos;s help here. Fill in the address first, then click the add button.</source>
        <translation>Netzwerkadresse zur Wiedergabeliste hinzufügen (optional, siehe dazu die Hilfe des Programms). Erst die Adresse eingeben, dann auf „Hinzufügen“ klicken.</translation>
    </message>
    <message>
        <source>Mon </source>
        <translation>Mo </translation>
    </message>
    <message>
        <source>Tue </source>
        <translation>Di </translation>
    </message>
    <message>
        <source>Wed </source>
        <translation>Mi </translation>
    </message>
    <message>
        <source>Thu </source>
        <translation>Do </translation>
    </message>
    <message>
        <source>Fri </source>
        <translation>Fr </translation>
    </message>
    <message>
        <source>Sat </source>
        <translation>Sa </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>So</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Jeden Tag</translation>
    </message>
    <message>
        <source>Specify a date</source>
        <translation>Bestimmtes Datum</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wöchentlich</translation>
    </message>
    <message>
        <source>Date of play</source>
        <translation>Wiedergabedatum</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Startzeit:</translation>
    </message>
    <message>
        <source>Select the volume when playing:</source>
        <translation>Lautstärke bei der Wiedergabe:</translation>
    </message>
    <message>
        <source>Loop Playback</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Sequential play</source>
        <translation>Der Reihe nach</translation>
    </message>
    <message>
        <source>Random Playback</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>Playlist content</source>
        <translation>Wiedergabeliste</translation>
    </message>
    <message>
        <source>Add media file</source>
        <translation>Mediendatei hinzufügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Probehören</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Netzwerkadresse</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>The playlist is empty. Add a media file or an address to preview it.</source>
        <translation>Die Wiedergabeliste ist leer. Fügen Sie eine Mediendatei oder eine Adresse hinzu, um probezuhören.</translation>
    </message>
    <message>
        <source>A bell is playing on this output now. Preview again when it has ended, or choose another output.</source>
        <translation>Auf dieser Ausgabe läuft gerade eine Glocke. Hören Sie erneut probe, wenn sie zu Ende ist, oder wählen Sie eine andere Ausgabe.</translation>
    </message>
    <message>
        <source>Stop preview</source>
        <translation>Probehören beenden</translation>
    </message>
    <message>
        <source>The entry could not be played: %1</source>
        <translation>Der Eintrag konnte nicht abgespielt werden: %1</translation>
    </message>
</context>
<context>
    <name>TaskTablePanel</name>
    <message>
        <source>The name of task</source>
        <translation>Aufgabe</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Startzeit</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Endzeit</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Lautst.</translation>
    </message>
    <message>
        <source>Plaback Date</source>
        <translation>Wiedergabedatum</translation>
    </message>
    <message>
        <source>Playback Modes</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Jetzt läuten</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Pläne</translation>
    </message>
</context>
<context>
    <name>TodayExport</name>
    <message>
        <source>Default output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
</context>
<context>
    <name>TodaySchedule</name>
    <message>
        <source>Export the day</source>
        <translation>Tag exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TodayScheduleDialog</name>
    <message>
        <source>%1
%2 to %3, volume %4
%5: %6</source>
        <translation>%1
%2 bis %3, Lautstärke %4
%5: %6</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Tag:</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>&amp;Vorheriger Tag</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Heute</translation>
    </message>
    <message>
        <source>T&amp;omorrow</source>
        <translation>&amp;Morgen</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>&amp;Nächster Tag</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Jetzt läuten</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Erledigt</translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation>Läuft gerade</translation>
    </message>
    <message>
        <source>To come</source>
        <translation>Steht bevor</translation>
    </message>
    <message>
        <source>Will not ring</source>
        <translation>Läutet nicht</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Time line of the day</source>
        <translation>Zeitleiste des Tages</translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>Heutiger Plan</translation>
    </message>
    <message>
        <source>shutdown </source>
        <translation>Ausschalten </translation>
    </message>
    <message>
        <source> (not today)</source>
        <translation> (nicht heute)</translation>
    </message>
    <message>
        <source>Stop on %1</source>
        <translation>Stopp auf %1</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Verpasst</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Drucken…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportieren…</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Zeigen:</translation>
    </message>
    <message>
        <source>W&amp;hole day</source>
        <translation>&amp;Ganzer Tag</translation>
    </message>
    <message>
        <source>&amp;School hours 06:00–18:00</source>
        <translation>&amp;Schulzeit 06:00–18:00</translation>
    </message>
    <message>
        <source>Next t&amp;wo hours</source>
        <translation>Nächste z&amp;wei Stunden</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (nicht verfügbar)</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Tocsin: a bell went wrong</source>
        <translation>Tocsin: eine Glocke ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>Tocsin </source>
        <translation>Tocsin </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1 (%2 %)</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>it is a symbolic link to %1, outside the folder %2</source>
        <translation>sie ist ein symbolischer Link auf %1, außerhalb des Ordners %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2
The previous contents of the file were kept.</source>
        <translation>„%1“ konnte nicht gespeichert werden: %2
Der bisherige Inhalt der Datei wurde beibehalten.</translation>
    </message>
    <message>
        <source>the file could not be removed</source>
        <translation>die Datei konnte nicht entfernt werden</translation>
    </message>
</context>
</TS>
