<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Free software under the GPL-3.0-or-later</source>
        <translation>Vrije software onder de GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>Tocsin %1 (C) 2026 Tocsin team</source>
        <translation>Tocsin %1 (C) 2026 Tocsin-team</translation>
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
        <translation>De Tocsin-website bezoeken</translation>
    </message>
</context>
<context>
    <name>AddTaskDialog</name>
    <message>
        <source>Add new task of timed playback</source>
        <translation>Nieuwe geplande afspeeltaak toevoegen</translation>
    </message>
    <message>
        <source>The Name of Playback(Required, the name cannot be duplicated):</source>
        <translation>Naam van de afspeeltaak (verplicht, de naam mag niet dubbel voorkomen):</translation>
    </message>
    <message>
        <source>The default date of play is &apos;every day&apos;. Please select it according to the actual situation</source>
        <translation>Standaard wordt er &apos;elke dag&apos; afgespeeld. Kies wat van toepassing is</translation>
    </message>
    <message>
        <source>Playback time</source>
        <translation>Afspeeltijd</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Eindtijd:</translation>
    </message>
    <message>
        <source>Playback mode:</source>
        <translation>Afspeelmodus:</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Timed playback</source>
        <translation>Geplande weergave</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Which directory do you want to back up the timed playback task to? , please choose</source>
        <translation>Naar welke map wilt u de afspeeltaken back-uppen? Kies</translation>
    </message>
    <message>
        <source>Please select the directory with scheduled playing task storage</source>
        <translation>Kies de map met de opgeslagen afspeeltaken</translation>
    </message>
    <message>
        <source>The scheduled playback task has been backed up</source>
        <translation>De afspeeltaken zijn geback-upt</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>het is een symbolische koppeling</translation>
    </message>
    <message>
        <source>its copy would go through a symbolic link</source>
        <translation>de kopie zou via een symbolische koppeling gaan</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>het is geen gewoon bestand</translation>
    </message>
    <message>
        <source>%1 is incomplete. These files could not be copied:</source>
        <translation>%1 is onvolledig. Deze bestanden konden niet worden gekopieerd:</translation>
    </message>
    <message>
        <source>The backup</source>
        <translation>De back-up</translation>
    </message>
    <message>
        <source>The import</source>
        <translation>De import</translation>
    </message>
    <message>
        <source>The timed playback task has been imported.</source>
        <translation>De afspeeltaken zijn geïmporteerd.</translation>
    </message>
</context>
<context>
    <name>CalendarPreviewDialog</name>
    <message>
        <source>(no name)</source>
        <translation>(zonder naam)</translation>
    </message>
    <message>
        <source>Left out, since they have a time of day: %1</source>
        <translation>Weggelaten omdat ze een tijdstip hebben: %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> en nog %1</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Vrije dag</translation>
    </message>
    <message>
        <source>Day schedule: %1</source>
        <translation>Dagschema: %1</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Overslaan</translation>
    </message>
    <message>
        <source>Preview of the calendar import</source>
        <translation>Voorbeeld van de kalenderimport</translation>
    </message>
    <message>
        <source>The calendar has %1 events with whole days. Choose what each becomes; nothing is saved before OK.</source>
        <translation>De kalender heeft %1 gebeurtenissen van hele dagen. Kies wat elk wordt; er wordt niets opgeslagen vóór OK.</translation>
    </message>
    <message>
        <source>1 of them lies wholly before today and starts as Skip.</source>
        <translation>1 ervan ligt helemaal vóór vandaag en begint als Overslaan.</translation>
    </message>
    <message>
        <source>%1 of them lie wholly before today and start as Skip.</source>
        <translation>%1 ervan liggen helemaal vóór vandaag en beginnen als Overslaan.</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Alle categorieën</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation>C&amp;ategorie:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Gebeurtenis</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Eerste dag</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Laatste dag</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Dagen</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorieën</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Wordt</translation>
    </message>
    <message>
        <source>&amp;Selected events become:</source>
        <translation>&amp;Geselecteerde gebeurtenissen worden:</translation>
    </message>
    <message>
        <source>Today, %1, becomes a holiday: no bell rings for the rest of the day.</source>
        <translation>Vandaag, %1, wordt een vrije dag: de rest van de dag gaat er geen bel.</translation>
    </message>
    <message>
        <source>Today, %1, becomes a day of the schedule %2.</source>
        <translation>Vandaag, %1, wordt een dag van het schema %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSubscribeDialog</name>
    <message>
        <source>Subscribe to a calendar address</source>
        <translation>Abonneren op een kalenderadres</translation>
    </message>
    <message>
        <source>Tocsin fetches the calendar now, at every start and once a day, and keeps its holidays current. Dates you entered yourself are never taken out.</source>
        <translation>Tocsin haalt de kalender nu op, bij elke start en eenmaal per dag, en houdt de vrije dagen bij. Zelf ingevoerde datums worden nooit verwijderd.</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adres:</translation>
    </message>
    <message>
        <source>&amp;New events become:</source>
        <translation>&amp;Nieuwe gebeurtenissen worden:</translation>
    </message>
    <message>
        <source>Enter an http, https or webcal address, such as https://example.org/holidays.ics.</source>
        <translation>Voer een http-, https- of webcal-adres in, zoals https://example.org/holidays.ics.</translation>
    </message>
</context>
<context>
    <name>CalendarSubscriber</name>
    <message>
        <source>The calendar at %1 cannot be used: %2. Nothing was subscribed.</source>
        <translation>De kalender op %1 is niet bruikbaar: %2. Er is niets geabonneerd.</translation>
    </message>
    <message>
        <source>Subscribed to %1: %2 dates added. Tocsin fetches it again at every start and once a day.</source>
        <translation>Geabonneerd op %1: %2 datums toegevoegd. Tocsin haalt hem opnieuw op bij elke start en eenmaal per dag.</translation>
    </message>
</context>
<context>
    <name>ClockSyncWatch</name>
    <message>
        <source>The clock has not been synchronised for an hour: bells may ring at the wrong time</source>
        <translation>De klok is al een uur niet gesynchroniseerd: bellen kunnen op het verkeerde moment gaan</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Displays all playback tasks</source>
        <translation>Toont alle afspeeltaken</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Show today&apos;s playback task</source>
        <translation>Toont de afspeeltaken van vandaag</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>Displays weekly scheduled playback tasks</source>
        <translation>Toont de afspeeltaken van deze week</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Deze week</translation>
    </message>
    <message>
        <source>Displays scheduled tasks for this month</source>
        <translation>Toont de taken van deze maand</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Deze maand</translation>
    </message>
    <message>
        <source>Add timing playing task</source>
        <translation>Geplande afspeeltaak toevoegen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying</source>
        <translation>Afspeeltaak wijzigen: kies een rij om te wijzigen</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete timed playback task: select a row when deleting</source>
        <translation>Afspeeltaak verwijderen: kies een rij om te verwijderen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>afsluiten</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try tocsin --help.</source>
        <translation>Probeer tocsin --help.</translation>
    </message>
</context>
<context>
    <name>DataFolderCheck</name>
    <message>
        <source>Tocsin cannot save files in its data folder %1: new tasks, holidays and settings will not be kept.</source>
        <translation>Tocsin kan geen bestanden opslaan in zijn gegevensmap %1: nieuwe taken, vrije dagen en instellingen worden niet bewaard.</translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: it is not a regular file.</source>
        <translation>Tocsin kan %1 niet lezen: het is geen gewoon bestand.</translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: %2.</source>
        <translation>Tocsin kan %1 niet lezen: %2.</translation>
    </message>
</context>
<context>
    <name>DataReload</name>
    <message>
        <source>%1 was changed by another program, but Tocsin could not read all of it: %2.
Tocsin goes on with what it had read before; until the file is mended, changes to it are not saved.</source>
        <translation>%1 is door een ander programma gewijzigd, maar Tocsin kon het niet helemaal lezen: %2.
Tocsin gaat verder met wat het eerder had gelezen; tot het bestand hersteld is, worden wijzigingen eraan niet opgeslagen.</translation>
    </message>
</context>
<context>
    <name>DayHeading</name>
    <message>
        <source>Mondays</source>
        <translation>Maandagen</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>Dinsdagen</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>Woensdagen</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Donderdagen</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>Vrijdagen</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>Zaterdagen</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>Zondagen</translation>
    </message>
    <message>
        <source>%1 of week B</source>
        <translation>%1 van week B</translation>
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
        <translation>: %1, vandaag gaat er niets</translation>
    </message>
    <message>
        <source>: %1, nothing rings that day</source>
        <translation>: %1, die dag gaat er niets</translation>
    </message>
    <message>
        <source>: no task is due today</source>
        <translation>: vandaag staat er geen taak gepland</translation>
    </message>
    <message>
        <source>: no task is due that day</source>
        <translation>: die dag staat er geen taak gepland</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Vandaag: %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 klaar</translation>
    </message>
    <message>
        <source>%1 playing now</source>
        <translation>%1 speelt nu</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 mislukt</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 gemist</translation>
    </message>
    <message>
        <source>%1 will not ring</source>
        <translation>%1 gaan niet</translation>
    </message>
    <message>
        <source>%1 to come</source>
        <translation>%1 komen nog</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>%1: no bells</source>
        <translation>%1: geen bellen</translation>
    </message>
    <message>
        <source>%1: 1 bell — %2</source>
        <translation>%1: 1 bel — %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2 bells — %3</source>
        <translation>%1: %2 bellen — %3</translation>
    </message>
</context>
<context>
    <name>DayPlan</name>
    <message>
        <source>its playlist played through by %1</source>
        <translation>afspeellijst helemaal afgespeeld om %1</translation>
    </message>
    <message>
        <source>stopped by the user at %1</source>
        <translation>om %1 door de gebruiker gestopt</translation>
    </message>
    <message>
        <source>; failed: </source>
        <translation>; mislukt: </translation>
    </message>
    <message>
        <source>, but its playlist file is missing</source>
        <translation>, maar het afspeellijstbestand ontbreekt</translation>
    </message>
    <message>
        <source>, but its playlist is empty</source>
        <translation>, maar de afspeellijst is leeg</translation>
    </message>
    <message>
        <source>, playing now</source>
        <translation>, speelt nu</translation>
    </message>
    <message>
        <source>it is a holiday</source>
        <translation>het is een vrije dag</translation>
    </message>
    <message>
        <source>today is a holiday</source>
        <translation>vandaag is een vrije dag</translation>
    </message>
    <message>
        <source>the %1 box is ticked</source>
        <translation>het vakje %1 is aangevinkt</translation>
    </message>
    <message>
        <source>its start and end both lie in the hour the clocks skip</source>
        <translation>begin en einde vallen allebei in het uur dat de klok overslaat</translation>
    </message>
    <message>
        <source>its start %1 lies in the hour the clocks skip; it starts at %2</source>
        <translation>het begin %1 valt in het uur dat de klok overslaat; het begint om %2</translation>
    </message>
    <message>
        <source>its playlist file is missing</source>
        <translation>het afspeellijstbestand ontbreekt</translation>
    </message>
    <message>
        <source>its playlist is empty</source>
        <translation>de afspeellijst is leeg</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>begint om %1</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Volgende: %1 %2</translation>
    </message>
    <message>
        <source>ended at its end time %1</source>
        <translation>beëindigd op de eindtijd %1</translation>
    </message>
    <message>
        <source>on time</source>
        <translation>op tijd</translation>
    </message>
    <message>
        <source>late, as the computer caught up after a pause</source>
        <translation>te laat, omdat de computer na een pauze bijwerkte</translation>
    </message>
    <message>
        <source>after a restart</source>
        <translation>na een herstart</translation>
    </message>
    <message>
        <source>on request</source>
        <translation>op verzoek</translation>
    </message>
    <message>
        <source>started at %1, %2</source>
        <translation>gestart om %1, %2</translation>
    </message>
    <message>
        <source>it was added or changed after %1</source>
        <translation>ze is na %1 toegevoegd of gewijzigd</translation>
    </message>
    <message>
        <source>the computer&apos;s clock jumped over %1</source>
        <translation>de klok van de computer sprong over %1</translation>
    </message>
    <message>
        <source>Tocsin was not running at %1</source>
        <translation>Tocsin draaide niet om %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, listed earlier, starts at the same second</source>
        <translation>&quot;%1&quot;, eerder in de lijst, begint in dezelfde seconde</translation>
    </message>
    <message>
        <source>output %1 is not available</source>
        <translation>uitvoer %1 is niet beschikbaar</translation>
    </message>
</context>
<context>
    <name>DaySchedulesDialog</name>
    <message>
        <source>Day schedules</source>
        <translation>Dagschema&apos;s</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Schema&apos;s</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Naam:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Hernoemen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Datums</translation>
    </message>
    <message>
        <source>Dated entries</source>
        <translation>Gedateerde items</translation>
    </message>
    <message>
        <source>A date&apos;s entry beats the week. Where entries overlap, the one covering fewer days wins; of equal ones, the later in the list.</source>
        <translation>Een item voor een datum gaat boven de week. Overlappen items, dan wint het item met de minste dagen; bij gelijke het latere in de lijst.</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Van:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;tot:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>&amp;Schema:</translation>
    </message>
    <message>
        <source>Add date</source>
        <translation>Datum toevoegen</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>Delete date</source>
        <translation>Datum verwijderen</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 tot %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and keeps its name.</source>
        <translation>&quot;Normal&quot; is ingebouwd en houdt zijn naam.</translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and cannot be deleted.</source>
        <translation>&quot;Normal&quot; is ingebouwd en kan niet worden verwijderd.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is used by %2 task(s) and %3 weekday or dated entry(s). Delete it anyway? Its tasks then ring on Normal days (unless they belong to another schedule too), its weekdays run Normal and its dated entries are removed.</source>
        <translation>&quot;%1&quot; wordt gebruikt door %2 taak/taken en %3 weekdag- of datumitem(s). Toch verwijderen? De taken gaan dan op Normal-dagen (tenzij ze ook bij een ander schema horen), de weekdagen volgen Normal en de gedateerde items worden verwijderd.</translation>
    </message>
    <message>
        <source>Delete schedule</source>
        <translation>Schema verwijderen</translation>
    </message>
    <message>
        <source>The range ends before it starts: %1 comes before %2.</source>
        <translation>Het bereik eindigt vóór het begint: %1 komt vóór %2.</translation>
    </message>
    <message>
        <source>Choose the entry to change in the list first.</source>
        <translation>Kies eerst in de lijst het item dat u wilt wijzigen.</translation>
    </message>
    <message>
        <source>%1 runs %2, by the entry selected in the list.</source>
        <translation>%1 volgt %2, volgens het item dat in de lijst is gekozen.</translation>
    </message>
    <message>
        <source>No entry covers %1 (it runs %2). Choose a schedule and press &quot;Add date&quot; to give it one.</source>
        <translation>Geen item dekt %1 (het volgt %2). Kies een schema en druk op &quot;Datum toevoegen&quot; om er een te maken.</translation>
    </message>
</context>
<context>
    <name>DayTimelineWidget</name>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 tot %3</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Standaarduitvoer</translation>
    </message>
</context>
<context>
    <name>DigitClockWidget</name>
    <message>
        <source>Date and time</source>
        <translation>Datum en tijd</translation>
    </message>
</context>
<context>
    <name>EarlierData</name>
    <message>
        <source>Tocsin could not copy the tasks and settings of an earlier version from %1 to its data folder %2 (%3). They are still in %1; Tocsin starts without them.</source>
        <translation>Tocsin kon de taken en instellingen van een eerdere versie niet van %1 naar zijn gegevensmap %2 kopiëren (%3). Ze staan nog in %1; Tocsin start zonder.</translation>
    </message>
    <message>
        <source>Tocsin now keeps its tasks and settings in %1. The files of an earlier version were copied there from %2 (they are still there, but are no longer used): %3.</source>
        <translation>Tocsin bewaart zijn taken en instellingen nu in %1. De bestanden van een eerdere versie zijn daarheen gekopieerd vanuit %2 (ze staan er nog, maar worden niet meer gebruikt): %3.</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>The task &quot;%1&quot; is no longer stored as it was shown: song.ini was changed by another program meanwhile. Nothing was changed; the table now shows the tasks as stored.</source>
        <translation>De taak &quot;%1&quot; is niet meer opgeslagen zoals ze werd getoond: song.ini is intussen door een ander programma gewijzigd. Er is niets gewijzigd; de tabel toont nu de opgeslagen taken.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is no longer stored as it was shown: song.ini was changed by another program meanwhile. Nothing was deleted; the table now shows the tasks as stored.</source>
        <translation>De taak &quot;%1&quot; is niet meer opgeslagen zoals ze werd getoond: song.ini is intussen door een ander programma gewijzigd. Er is niets verwijderd; de tabel toont nu de opgeslagen taken.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>%1 could not be played (%2)</source>
        <translation>%1 kon niet worden afgespeeld (%2)</translation>
    </message>
    <message>
        <source>its playlist %1 is missing</source>
        <translation>de afspeellijst %1 ontbreekt</translation>
    </message>
    <message>
        <source>its playlist %1 is empty</source>
        <translation>de afspeellijst %1 is leeg</translation>
    </message>
    <message>
        <source>the volume was not set: %1</source>
        <translation>het volume is niet ingesteld: %1</translation>
    </message>
    <message>
        <source>Failed at %1: %2</source>
        <translation>Mislukt om %1: %2</translation>
    </message>
    <message>
        <source>Failed at %1: &quot;%2&quot;: %3</source>
        <translation>Mislukt om %1: &quot;%2&quot;: %3</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>Playback tasks</source>
        <translation>Afspeeltaken</translation>
    </message>
    <message>
        <source>Shutdown time</source>
        <translation>Uitschakeltijd</translation>
    </message>
    <message>
        <source>Click the title bar of table to sort</source>
        <translation>Klik op de kop om te sorteren</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Nieuw</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Wijzig</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Today&apos;s task</source>
        <translation>Taken vandaag</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Maand</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Timed Playback Setting:</source>
        <translation>Instellingen afspelen:</translation>
    </message>
    <message>
        <source>Not Play Back on the Following Dates</source>
        <translation>Niet afspelen op de volgende datums</translation>
    </message>
    <message>
        <source>Within a Week</source>
        <translation>In de week</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Within a Year</source>
        <translation>In het jaar</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Stop the Currently Playing</source>
        <translation>Afspelen stoppen</translation>
    </message>
    <message>
        <source>Current playback task:</source>
        <translation>Huidige taak:</translation>
    </message>
    <message>
        <source>Playlist content</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Play mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Volgorde</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Gemengd</translation>
    </message>
    <message>
        <source>System Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Open regular shutdown</source>
        <translation>Dagelijks uitschakelen</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>When playing video, full screen</source>
        <translation>Video&apos;s schermvullend afspelen</translation>
    </message>
    <message>
        <source>Use the volume of the Settings</source>
        <translation>Volume van de instellingen gebruiken</translation>
    </message>
    <message>
        <source> Add timing playing task.</source>
        <translation> Geplande afspeeltaak toevoegen.</translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying.</source>
        <translation>Afspeeltaak wijzigen: kies een rij om te wijzigen.</translation>
    </message>
    <message>
        <source> Delete timed playback task: select a row when deleting.</source>
        <translation> Afspeeltaak verwijderen: kies een rij om te verwijderen.</translation>
    </message>
    <message>
        <source>List today&apos;s scheduled playback tasks</source>
        <translation>De afspeeltaken van vandaag tonen</translation>
    </message>
    <message>
        <source> List scheduled playback tasks for the week</source>
        <translation> De afspeeltaken van deze week tonen</translation>
    </message>
    <message>
        <source>List scheduled playback tasks for the month</source>
        <translation>De afspeeltaken van deze maand tonen</translation>
    </message>
    <message>
        <source>List all scheduled playback tasks</source>
        <translation>Alle afspeeltaken tonen</translation>
    </message>
    <message>
        <source>Add: click on the calendar, select a date, click &apos;add&apos; button</source>
        <translation>Toevoegen: kies een datum in de kalender en klik op &apos;Nieuw&apos;</translation>
    </message>
    <message>
        <source>Delete: choose a date on the left, click &apos;Delete&apos; button</source>
        <translation>Wissen: kies links een datum en klik op &apos;Wissen&apos;</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>How to use</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>The help pages were not found: help/index.html is missing beside the program.</source>
        <translation>De helppagina&apos;s zijn niet gevonden: help/index.html ontbreekt naast het programma.</translation>
    </message>
</context>
<context>
    <name>HolidayCalendar</name>
    <message>
        <source>the event &quot;%1&quot;</source>
        <translation>de gebeurtenis &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the event %1</source>
        <translation>de gebeurtenis %1</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>een gebeurtenis zonder naam</translation>
    </message>
    <message>
        <source>%1 has no start date</source>
        <translation>%1 heeft geen begindatum</translation>
    </message>
    <message>
        <source>%1 has a date that does not exist</source>
        <translation>%1 heeft een datum die niet bestaat</translation>
    </message>
    <message>
        <source>%1 lasts longer than 366 days</source>
        <translation>%1 duurt langer dan 366 dagen</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which a whole-day event cannot</source>
        <translation>%1 herhaalt zich vaker dan eens per dag, wat een gebeurtenis van een hele dag niet kan</translation>
    </message>
    <message>
        <source>the repetition rule of %1 repeats too often to be a holiday</source>
        <translation>de herhalingsregel van %1 herhaalt te vaak voor een vrije dag</translation>
    </message>
    <message>
        <source>the repetition rule of %1 cannot be read</source>
        <translation>de herhalingsregel van %1 is niet leesbaar</translation>
    </message>
    <message>
        <source>it is too complex to read within 5 seconds</source>
        <translation>het is te ingewikkeld om binnen 5 seconden te lezen</translation>
    </message>
    <message>
        <source>%1 is too complex to read within 5 seconds</source>
        <translation>%1 is te ingewikkeld om binnen 5 seconden te lezen</translation>
    </message>
    <message>
        <source>the %1 of %2 cannot be read</source>
        <translation>%1 van %2 is niet leesbaar</translation>
    </message>
    <message>
        <source>start date</source>
        <translation>de begindatum</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>de einddatum</translation>
    </message>
    <message>
        <source>length</source>
        <translation>de duur</translation>
    </message>
    <message>
        <source>repetition rule</source>
        <translation>de herhalingsregel</translation>
    </message>
    <message>
        <source>extra dates</source>
        <translation>de extra datums</translation>
    </message>
    <message>
        <source>excluded dates</source>
        <translation>de uitgesloten datums</translation>
    </message>
    <message>
        <source>replaced occurrence</source>
        <translation>het vervangen voorkomen</translation>
    </message>
    <message>
        <source>status</source>
        <translation>de status</translation>
    </message>
    <message>
        <source>it is not an iCalendar file</source>
        <translation>het is geen iCalendar-bestand</translation>
    </message>
    <message>
        <source>it holds too many days to be a calendar of holidays</source>
        <translation>het bevat te veel dagen voor een kalender met vrije dagen</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>het is geen bestand</translation>
    </message>
    <message>
        <source>it is too large to be a calendar</source>
        <translation>het is te groot voor een kalender</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>het is niet leesbaar (%1)</translation>
    </message>
</context>
<context>
    <name>HolidayImport</name>
    <message>
        <source>Added 1 date</source>
        <translation>1 datum toegevoegd</translation>
    </message>
    <message>
        <source>Added %1 dates</source>
        <translation>%1 datums toegevoegd</translation>
    </message>
    <message>
        <source>, 1 was already listed</source>
        <translation>, 1 stond al in de lijst</translation>
    </message>
    <message>
        <source>, %1 were already listed</source>
        <translation>, %1 stonden al in de lijst</translation>
    </message>
    <message>
        <source>; 1 day goes to a day schedule</source>
        <translation>; 1 dag gaat naar een dagschema</translation>
    </message>
    <message>
        <source>; %1 days go to day schedules</source>
        <translation>; %1 dagen gaan naar dagschema&apos;s</translation>
    </message>
    <message>
        <source>; 1 event with a time of day was not a holiday and was left out</source>
        <translation>; 1 gebeurtenis met een tijdstip was geen vrije dag en is weggelaten</translation>
    </message>
    <message>
        <source>; %1 events with a time of day were not holidays and were left out</source>
        <translation>; %1 gebeurtenissen met een tijdstip waren geen vrije dagen en zijn weggelaten</translation>
    </message>
    <message>
        <source>Import holidays from a calendar file</source>
        <translation>Vrije dagen importeren uit een kalenderbestand</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar-bestanden (*.ics)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
    <message>
        <source>Reading the calendar…</source>
        <translation>Kalender wordt gelezen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>The holiday list would hold more than %1 dates. No holiday was added.</source>
        <translation>De lijst met vrije dagen zou meer dan %1 datums bevatten. Er is geen vrije dag toegevoegd.</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2. No holiday was added.</source>
        <translation>%1 kan niet worden geïmporteerd: %2. Er is geen vrije dag toegevoegd.</translation>
    </message>
</context>
<context>
    <name>HttpFetch</name>
    <message>
        <source>the answer is too large to be a calendar</source>
        <translation>het antwoord is te groot voor een kalender</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>de server antwoordde niet op tijd</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>de server antwoordde %1 %2</translation>
    </message>
</context>
<context>
    <name>LeftOut</name>
    <message>
        <source>it holds %1 more dates than its quantity of %2</source>
        <translation>het bevat %1 datums meer dan het aantal van %2</translation>
    </message>
    <message>
        <source>holidays</source>
        <translation>vrije dagen</translation>
    </message>
    <message>
        <source>, and those were not read</source>
        <translation>, en die zijn niet gelezen</translation>
    </message>
    <message>
        <source>: saving would lose them</source>
        <translation>: opslaan zou ze kwijtraken</translation>
    </message>
    <message>
        <source>only the first %1 of its %2 %3 were read</source>
        <translation>alleen de eerste %1 van de %2 %3 zijn gelezen</translation>
    </message>
    <message>
        <source>it holds %1 %3 and only the first %2 were read: saving would lose the others</source>
        <translation>het bevat %1 %3 en alleen de eerste %2 zijn gelezen: opslaan zou de andere kwijtraken</translation>
    </message>
    <message>
        <source>Tocsin did not read all of %1: %2. Until the file is mended, changes to it are not saved.</source>
        <translation>Tocsin heeft %1 niet helemaal gelezen: %2. Tot het bestand hersteld is, worden wijzigingen eraan niet opgeslagen.</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>items</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>taken</translation>
    </message>
    <message>
        <source>the table may hold at most %1 tasks</source>
        <translation>de tabel kan hoogstens %1 taken bevatten</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Het besturingssysteem heeft
te weinig geheugen of middelen.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Het opgegeven bestand is niet gevonden.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Het opgegeven pad is niet gevonden.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Het besturingssysteem weigerde
toegang tot het opgegeven bestand.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>Er was niet genoeg geheugen om de bewerking te voltooien.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Het .EXE-bestand is ongeldig
(geen Win32-.EXE of fout in de .EXE-image).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Er is een fout bij gedeeld gebruik opgetreden. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>De bestandskoppeling is
onvolledig of ongeldig.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>De DDE-transactie kon niet
worden voltooid omdat de aanvraag verliep.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>De DDE-transactie is mislukt.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>De DDE-transactie kon niet
worden voltooid omdat andere DDE-transacties
werden verwerkt.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Er is geen programma gekoppeld
aan de opgegeven bestandsextensie.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>De opgegeven dynamische bibliotheek is niet gevonden.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Er is een onbekende fout (%1) opgetreden.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>De koppeling kan niet worden geopend:

</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Welcome to use Tocsin,web site: </source>
        <translation>Welkom bij Tocsin, website: </translation>
    </message>
    <message>
        <source>Click the task to ring in the table first.</source>
        <translation>Klik eerst in de tabel op de taak die moet gaan.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Subscribe to a calendar address…</source>
        <translation>Abonneren op een kalenderadres…</translation>
    </message>
    <message>
        <source>Day schedules…</source>
        <translation>Dagschema&apos;s…</translation>
    </message>
    <message>
        <source>Operation(&amp;O)</source>
        <translation>&amp;Bediening</translation>
    </message>
    <message>
        <source>Backup(&amp;B)</source>
        <translation>&amp;Reservekopie</translation>
    </message>
    <message>
        <source>   website:  </source>
        <translation>   website:  </translation>
    </message>
    <message>
        <source>Add a play task</source>
        <translation>Afspeeltaak toevoegen</translation>
    </message>
    <message>
        <source>Modify..</source>
        <translation>Wijzigen...</translation>
    </message>
    <message>
        <source>Delete..</source>
        <translation>Verwijderen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Vandaag</translation>
    </message>
    <message>
        <source>This Week..</source>
        <translation>Deze week...</translation>
    </message>
    <message>
        <source>This Month..</source>
        <translation>Deze maand...</translation>
    </message>
    <message>
        <source>All..</source>
        <translation>Alle...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>Toolbar(&amp;T)</source>
        <translation>&amp;Werkbalk</translation>
    </message>
    <message>
        <source>Status bar(&amp;S)</source>
        <translation>&amp;Statusbalk</translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>Schema van vandaag</translation>
    </message>
    <message>
        <source>Backup timing playback task</source>
        <translation>Geplande afspeeltaken back-uppen</translation>
    </message>
    <message>
        <source>Import the timed playback task</source>
        <translation>Geplande afspeeltaken importeren</translation>
    </message>
    <message>
        <source>Import holidays from a calendar file…</source>
        <translation>Vrije dagen importeren uit een kalenderbestand…</translation>
    </message>
    <message>
        <source>About(&amp;A)...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>How to use</source>
        <translation>Handleiding</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Verbergen</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <translation>Starten met de bureaubladsessie</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>Beel&amp;d</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Weet u zeker dat u wilt afsluiten?</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Nu laten gaan</translation>
    </message>
</context>
<context>
    <name>ManagedMode</name>
    <message>
        <source>This bell computer&apos;s schedule is managed centrally</source>
        <translation>Het schema van deze belcomputer wordt centraal beheerd</translation>
    </message>
</context>
<context>
    <name>MediaFilters</name>
    <message>
        <source>Media file(ALL TYPE)</source>
        <translation>Mediabestand (ALLE TYPEN)</translation>
    </message>
    <message>
        <source>		Mp3 File(*.mp3)</source>
        <translation>		MP3-bestand(*.mp3)</translation>
    </message>
    <message>
        <source>		VOB File(*.VOB)</source>
        <translation>		VOB-bestand(*.VOB)</translation>
    </message>
    <message>
        <source>		RM  File(*.rm) </source>
        <translation>		RM-bestand(*.rm) </translation>
    </message>
    <message>
        <source>		Mp4 File(*.mp4)</source>
        <translation>		MP4-bestand(*.mp4)</translation>
    </message>
    <message>
        <source>		SWF File(*.swf)</source>
        <translation>		SWF-bestand(*.swf)</translation>
    </message>
    <message>
        <source>		MIDI File(*.midi)</source>
        <translation>		MIDI-bestand(*.midi)</translation>
    </message>
    <message>
        <source>		MOV File(*.mov)</source>
        <translation>		MOV-bestand(*.mov)</translation>
    </message>
    <message>
        <source>		DVD File(*.dvd)</source>
        <translation>		DVD-bestand(*.dvd)</translation>
    </message>
    <message>
        <source>		MPEG File(*.mpeg)</source>
        <translation>		MPEG-bestand(*.mpeg)</translation>
    </message>
    <message>
        <source>		Asf File(*.asf)</source>
        <translation>		ASF-bestand(*.asf)</translation>
    </message>
    <message>
        <source>		Wma File(*.wma)</source>
        <translation>		WMA-bestand(*.wma)</translation>
    </message>
    <message>
        <source>		Video File(*.dat)</source>
        <translation>		Videobestand(*.dat)</translation>
    </message>
    <message>
        <source>		Wave File(*.wav)</source>
        <translation>		WAV-bestand(*.wav)</translation>
    </message>
    <message>
        <source>		AVI File(*.avi)</source>
        <translation>		AVI-bestand(*.avi)</translation>
    </message>
    <message>
        <source>		Movie File(*.mov)</source>
        <translation>		Filmbestand(*.mov)</translation>
    </message>
    <message>
        <source>		Media File(*.wmv)</source>
        <translation>		Mediabestand(*.wmv)</translation>
    </message>
    <message>
        <source>		Mid File(*.mid;*,rmi)</source>
        <translation>		MID-bestand(*.mid;*,rmi)</translation>
    </message>
    <message>
        <source>		All File(*.*)</source>
        <translation>		Alle bestanden(*.*)</translation>
    </message>
</context>
<context>
    <name>ModifyTaskDialog</name>
    <message>
        <source>Modify the task of timed palyback</source>
        <translation>Geplande afspeeltaak wijzigen</translation>
    </message>
    <message>
        <source>The name of task(Required, the name connot be dulicated):</source>
        <translation>Naam van de taak (verplicht, de naam mag niet dubbel voorkomen):</translation>
    </message>
    <message>
        <source>Date of play</source>
        <translation>Afspeeldatum</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Afspeeltijd</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Eindtijd</translation>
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
        <translation>n.b.</translation>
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
        <translation>Afspelen / pauze</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Positie</translation>
    </message>
</context>
<context>
    <name>PowerOffCheck</name>
    <message>
        <source>the login manager did not answer</source>
        <translation>de aanmeldbeheerder antwoordde niet</translation>
    </message>
    <message>
        <source>the login manager answered &quot;%1&quot;</source>
        <translation>de aanmeldbeheerder antwoordde &quot;%1&quot;</translation>
    </message>
    <message>
        <source>This computer will not let Tocsin switch it off (%1).

The daily shutdown stays switched on, but the computer will keep running until the administrator allows Tocsin to power it off.</source>
        <translation>Deze computer laat Tocsin hem niet uitschakelen (%1).

Het dagelijks uitschakelen blijft aan, maar de computer blijft draaien tot de beheerder Tocsin toestaat hem uit te schakelen.</translation>
    </message>
</context>
<context>
    <name>ScheduleEdits</name>
    <message>
        <source>Please type a name for the schedule.</source>
        <translation>Typ een naam voor het schema.</translation>
    </message>
    <message>
        <source>A schedule&apos;s name cannot hold a comma: tasks list their schedules separated by commas.</source>
        <translation>De naam van een schema mag geen komma bevatten: taken noemen hun schema&apos;s gescheiden door komma&apos;s.</translation>
    </message>
    <message>
        <source>There is already a schedule named &quot;%1&quot;.</source>
        <translation>Er is al een schema met de naam &quot;%1&quot;.</translation>
    </message>
</context>
<context>
    <name>ScheduleWeekBox</name>
    <message>
        <source>Mon</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Di</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Do</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vr</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Za</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Week</translation>
    </message>
    <message>
        <source>Week B:</source>
        <translation>Week B:</translation>
    </message>
    <message>
        <source>Every week:</source>
        <translation>Elke week:</translation>
    </message>
    <message>
        <source>%1, every week</source>
        <translation>%1, elke week</translation>
    </message>
    <message>
        <source>%1, week B</source>
        <translation>%1, week B</translation>
    </message>
    <message>
        <source>Two-week rotation</source>
        <translation>Tweewekelijkse wisseling</translation>
    </message>
    <message>
        <source>A date in week A:</source>
        <translation>Een datum in week A:</translation>
    </message>
    <message>
        <source>%1 (not a listed schedule)</source>
        <translation>%1 (geen bekend schema)</translation>
    </message>
</context>
<context>
    <name>SchedulingHost</name>
    <message>
        <source>The computer could not be shut down: </source>
        <translation>De computer kon niet worden uitgeschakeld: </translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>The shutdown time has been set.</source>
        <translation>De uitschakeltijd is ingesteld.</translation>
    </message>
    <message>
        <source>Add a date that does not require timing play</source>
        <translation>Datum zonder geplande weergave toevoegen</translation>
    </message>
    <message>
        <source>Do you really want to add%1this date?</source>
        <translation>Wilt u de datum %1 echt toevoegen?</translation>
    </message>
</context>
<context>
    <name>StorageWarnings</name>
    <message>
        <source>Tocsin cannot write its log %1: %2.
The events are kept in memory (the last %3) and written to the log once it can be written again.</source>
        <translation>Tocsin kan zijn logboek %1 niet schrijven: %2.
De gebeurtenissen worden in het geheugen bewaard (de laatste %3) en naar het logboek geschreven zodra dat weer kan.</translation>
    </message>
</context>
<context>
    <name>TaskCommands</name>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>Weet u zeker dat u deze wilt verwijderen?</translation>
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
        <translation>Uitvoer:</translation>
    </message>
    <message>
        <source>Schedules:</source>
        <translation>Schema&apos;s:</translation>
    </message>
    <message>
        <source>Please fill in the name of the playback task.</source>
        <translation>Vul de naam van de afspeeltaak in.</translation>
    </message>
    <message>
        <source>A task named &quot;%1&quot; already exists. Please choose another name.</source>
        <translation>Er bestaat al een taak met de naam &quot;%1&quot;. Kies een andere naam.</translation>
    </message>
    <message>
        <source>The volume must be a whole number from 0 to 65535.</source>
        <translation>Het volume moet een geheel getal van 0 tot 65535 zijn.</translation>
    </message>
    <message>
        <source>The end time is not after the start time, so this task plays until its playlist ends or until the end time comes round the next day. Keep these times?</source>
        <translation>De eindtijd ligt niet na de begintijd, dus deze taak speelt tot de afspeellijst op is of tot de eindtijd de volgende dag weer aanbreekt. Deze tijden houden?</translation>
    </message>
    <message>
        <source>Add the network URL to the playlist (optional, please refer to the software&apos;s help here. Fill in the address first, then click the add button.</source>
        <translation>Een netwerkadres aan de afspeellijst toevoegen (optioneel, zie de help van het programma). Vul eerst het adres in en klik dan op &apos;Toevoegen&apos;.</translation>
    </message>
    <message>
        <source>Mon </source>
        <translation>Ma </translation>
    </message>
    <message>
        <source>Tue </source>
        <translation>Di </translation>
    </message>
    <message>
        <source>Wed </source>
        <translation>Wo </translation>
    </message>
    <message>
        <source>Thu </source>
        <translation>Do </translation>
    </message>
    <message>
        <source>Fri </source>
        <translation>Vr </translation>
    </message>
    <message>
        <source>Sat </source>
        <translation>Za </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Zo</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Elke dag</translation>
    </message>
    <message>
        <source>Specify a date</source>
        <translation>Vaste datum</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>wekelijks</translation>
    </message>
    <message>
        <source>Date of play</source>
        <translation>Afspeeldatum</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Begintijd:</translation>
    </message>
    <message>
        <source>Select the volume when playing:</source>
        <translation>Volume tijdens het afspelen:</translation>
    </message>
    <message>
        <source>Loop Playback</source>
        <translation>Herhalen</translation>
    </message>
    <message>
        <source>Sequential play</source>
        <translation>Op volgorde</translation>
    </message>
    <message>
        <source>Random Playback</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>Playlist content</source>
        <translation>Afspeellijst</translation>
    </message>
    <message>
        <source>Add media file</source>
        <translation>Mediabestand toevoegen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Alles verwijderen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Beluisteren</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Netwerkadres</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Openen</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Standaarduitvoer</translation>
    </message>
    <message>
        <source>The playlist is empty. Add a media file or an address to preview it.</source>
        <translation>De afspeellijst is leeg. Voeg een mediabestand of een adres toe om te beluisteren.</translation>
    </message>
    <message>
        <source>A bell is playing on this output now. Preview again when it has ended, or choose another output.</source>
        <translation>Er speelt nu een bel op deze uitvoer. Beluister opnieuw als die klaar is, of kies een andere uitvoer.</translation>
    </message>
    <message>
        <source>Stop preview</source>
        <translation>Beluisteren stoppen</translation>
    </message>
    <message>
        <source>The entry could not be played: %1</source>
        <translation>Het item kon niet worden afgespeeld: %1</translation>
    </message>
</context>
<context>
    <name>TaskTablePanel</name>
    <message>
        <source>The name of task</source>
        <translation>Naam van de taak</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Begintijd</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Eindtijd</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Plaback Date</source>
        <translation>Afspeeldatum</translation>
    </message>
    <message>
        <source>Playback Modes</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Nu laten gaan</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Schema&apos;s</translation>
    </message>
</context>
<context>
    <name>TodayExport</name>
    <message>
        <source>Default output</source>
        <translation>Standaarduitvoer</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Tijd</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Einde</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Uitvoer</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Toestand</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Reden</translation>
    </message>
</context>
<context>
    <name>TodaySchedule</name>
    <message>
        <source>Export the day</source>
        <translation>Dag exporteren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-bestanden (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle bestanden (*)</translation>
    </message>
</context>
<context>
    <name>TodayScheduleDialog</name>
    <message>
        <source>%1
%2 to %3, volume %4
%5: %6</source>
        <translation>%1
%2 tot %3, volume %4
%5: %6</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Dag:</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>&amp;Vorige dag</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>Van&amp;daag</translation>
    </message>
    <message>
        <source>T&amp;omorrow</source>
        <translation>&amp;Morgen</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>Vol&amp;gende dag</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Nu laten gaan</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klaar</translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation>Speelt nu</translation>
    </message>
    <message>
        <source>To come</source>
        <translation>Komt nog</translation>
    </message>
    <message>
        <source>Will not ring</source>
        <translation>Gaat niet</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Mislukt</translation>
    </message>
    <message>
        <source>Time line of the day</source>
        <translation>Tijdlijn van de dag</translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>Schema van vandaag</translation>
    </message>
    <message>
        <source>shutdown </source>
        <translation>uitschakelen </translation>
    </message>
    <message>
        <source> (not today)</source>
        <translation> (niet vandaag)</translation>
    </message>
    <message>
        <source>Stop on %1</source>
        <translation>Stoppen op %1</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Gemist</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Afdrukken…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xporteren…</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Tonen:</translation>
    </message>
    <message>
        <source>W&amp;hole day</source>
        <translation>&amp;Hele dag</translation>
    </message>
    <message>
        <source>&amp;School hours 06:00–18:00</source>
        <translation>&amp;Schooltijd 06:00–18:00</translation>
    </message>
    <message>
        <source>Next t&amp;wo hours</source>
        <translation>Volgende t&amp;wee uur</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (niet beschikbaar)</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Tocsin: a bell went wrong</source>
        <translation>Tocsin: een bel is misgegaan</translation>
    </message>
    <message>
        <source>Tocsin </source>
        <translation>Tocsin </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Afsluiten</translation>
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
        <translation>het is een symbolische koppeling naar %1, buiten de map %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2
The previous contents of the file were kept.</source>
        <translation>Kon &quot;%1&quot; niet opslaan: %2
De vorige inhoud van het bestand is bewaard.</translation>
    </message>
    <message>
        <source>the file could not be removed</source>
        <translation>het bestand kon niet worden verwijderd</translation>
    </message>
</context>
</TS>
