<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Free software under the GPL-3.0-or-later</source>
        <translation>Logiciel libre sous GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tocsin %1 (C) 2026 Tocsin team</source>
        <translation>Tocsin %1 (C) 2026 équipe Tocsin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>Site web : </translation>
    </message>
    <message>
        <source>Visit the Tocsin website</source>
        <translation>Visiter le site de Tocsin</translation>
    </message>
</context>
<context>
    <name>AddTaskDialog</name>
    <message>
        <source>Add new task of timed playback</source>
        <translation>Ajouter une tâche de lecture programmée</translation>
    </message>
    <message>
        <source>The Name of Playback(Required, the name cannot be duplicated):</source>
        <translation>Nom de la lecture (obligatoire, le nom doit être unique) :</translation>
    </message>
    <message>
        <source>The default date of play is &apos;every day&apos;. Please select it according to the actual situation</source>
        <translation>Par défaut, la lecture a lieu « tous les jours ». Choisissez selon le cas</translation>
    </message>
    <message>
        <source>Playback time</source>
        <translation>Heure de lecture</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Heure de fin :</translation>
    </message>
    <message>
        <source>Playback mode:</source>
        <translation>Mode de lecture :</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Timed playback</source>
        <translation>Lecture programmée</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Which directory do you want to back up the timed playback task to? , please choose</source>
        <translation>Dans quel dossier sauvegarder les tâches de lecture ? Choisissez</translation>
    </message>
    <message>
        <source>Please select the directory with scheduled playing task storage</source>
        <translation>Choisissez le dossier où sont sauvegardées les tâches de lecture</translation>
    </message>
    <message>
        <source>The scheduled playback task has been backed up</source>
        <translation>Les tâches de lecture ont été sauvegardées</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>c&apos;est un lien symbolique</translation>
    </message>
    <message>
        <source>its copy would go through a symbolic link</source>
        <translation>sa copie passerait par un lien symbolique</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>ce n&apos;est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>%1 is incomplete. These files could not be copied:</source>
        <translation>%1 est incomplète. Ces fichiers n&apos;ont pas pu être copiés :</translation>
    </message>
    <message>
        <source>The backup</source>
        <translation>La sauvegarde</translation>
    </message>
    <message>
        <source>The import</source>
        <translation>L&apos;importation</translation>
    </message>
    <message>
        <source>The timed playback task has been imported.</source>
        <translation>Les tâches de lecture ont été importées.</translation>
    </message>
</context>
<context>
    <name>CalendarPreviewDialog</name>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Left out, since they have a time of day: %1</source>
        <translation>Laissés de côté, car ils ont une heure : %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> et %1 de plus</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Jour férié</translation>
    </message>
    <message>
        <source>Day schedule: %1</source>
        <translation>Programme du jour : %1</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Preview of the calendar import</source>
        <translation>Aperçu de l&apos;import du calendrier</translation>
    </message>
    <message>
        <source>The calendar has %1 events with whole days. Choose what each becomes; nothing is saved before OK.</source>
        <translation>Le calendrier contient %1 événements sur des journées entières. Choisissez ce que devient chacun ; rien n&apos;est enregistré avant OK.</translation>
    </message>
    <message>
        <source>1 of them lies wholly before today and starts as Skip.</source>
        <translation>1 d&apos;entre eux se situe entièrement avant aujourd&apos;hui et commence comme Ignorer.</translation>
    </message>
    <message>
        <source>%1 of them lie wholly before today and start as Skip.</source>
        <translation>%1 d&apos;entre eux se situent entièrement avant aujourd&apos;hui et commencent comme Ignorer.</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Toutes les catégories</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre :</translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation>C&amp;atégorie :</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Premier jour</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Dernier jour</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Jours</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Devient</translation>
    </message>
    <message>
        <source>&amp;Selected events become:</source>
        <translation>Les événements &amp;sélectionnés deviennent :</translation>
    </message>
    <message>
        <source>Today, %1, becomes a holiday: no bell rings for the rest of the day.</source>
        <translation>Aujourd&apos;hui, %1, devient un jour férié : aucune sonnerie jusqu&apos;à la fin de la journée.</translation>
    </message>
    <message>
        <source>Today, %1, becomes a day of the schedule %2.</source>
        <translation>Aujourd&apos;hui, %1, devient un jour du programme %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSubscribeDialog</name>
    <message>
        <source>Subscribe to a calendar address</source>
        <translation>S&apos;abonner à une adresse de calendrier</translation>
    </message>
    <message>
        <source>Tocsin fetches the calendar now, at every start and once a day, and keeps its holidays current. Dates you entered yourself are never taken out.</source>
        <translation>Tocsin récupère le calendrier maintenant, à chaque démarrage et une fois par jour, et tient ses jours fériés à jour. Les dates saisies vous-même ne sont jamais retirées.</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Adresse :</translation>
    </message>
    <message>
        <source>&amp;New events become:</source>
        <translation>Les &amp;nouveaux événements deviennent :</translation>
    </message>
    <message>
        <source>Enter an http, https or webcal address, such as https://example.org/holidays.ics.</source>
        <translation>Saisissez une adresse http, https ou webcal, par exemple https://example.org/holidays.ics.</translation>
    </message>
</context>
<context>
    <name>CalendarSubscriber</name>
    <message>
        <source>The calendar at %1 cannot be used: %2. Nothing was subscribed.</source>
        <translation>Le calendrier à l&apos;adresse %1 est inutilisable : %2. Aucun abonnement n&apos;a été fait.</translation>
    </message>
    <message>
        <source>Subscribed to %1: %2 dates added. Tocsin fetches it again at every start and once a day.</source>
        <translation>Abonné à %1 : %2 dates ajoutées. Tocsin le récupère de nouveau à chaque démarrage et une fois par jour.</translation>
    </message>
</context>
<context>
    <name>ClockSyncWatch</name>
    <message>
        <source>The clock has not been synchronised for an hour: bells may ring at the wrong time</source>
        <translation>L&apos;horloge n&apos;est plus synchronisée depuis une heure : les sonneries peuvent retentir à la mauvaise heure</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Displays all playback tasks</source>
        <translation>Affiche toutes les tâches de lecture</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Show today&apos;s playback task</source>
        <translation>Affiche les tâches de lecture du jour</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>Displays weekly scheduled playback tasks</source>
        <translation>Affiche les tâches de lecture de la semaine</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Displays scheduled tasks for this month</source>
        <translation>Affiche les tâches du mois</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>Add timing playing task</source>
        <translation>Ajouter une tâche de lecture programmée</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying</source>
        <translation>Modifier la tâche de lecture : sélectionnez une ligne pour la modifier</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete timed playback task: select a row when deleting</source>
        <translation>Supprimer la tâche de lecture : sélectionnez une ligne pour la supprimer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>quitter</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try tocsin --help.</source>
        <translation>Essayez tocsin --help.</translation>
    </message>
</context>
<context>
    <name>DataFolderCheck</name>
    <message>
        <source>Tocsin cannot save files in its data folder %1: new tasks, holidays and settings will not be kept.</source>
        <translation>Tocsin ne peut pas enregistrer de fichiers dans son dossier de données %1 : les nouvelles tâches, les jours fériés et les réglages ne seront pas conservés.</translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: it is not a regular file.</source>
        <translation>Tocsin ne peut pas lire %1 : ce n&apos;est pas un fichier ordinaire.</translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: %2.</source>
        <translation>Tocsin ne peut pas lire %1 : %2.</translation>
    </message>
</context>
<context>
    <name>DataReload</name>
    <message>
        <source>%1 was changed by another program, but Tocsin could not read all of it: %2.
Tocsin goes on with what it had read before; until the file is mended, changes to it are not saved.</source>
        <translation>%1 a été modifié par un autre programme, mais Tocsin n&apos;a pas pu le lire en entier : %2.
Tocsin continue avec ce qu&apos;il avait lu auparavant ; tant que le fichier n&apos;est pas réparé, ses modifications ne sont pas enregistrées.</translation>
    </message>
</context>
<context>
    <name>DayHeading</name>
    <message>
        <source>Mondays</source>
        <translation>Les lundis</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>Les mardis</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>Les mercredis</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Les jeudis</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>Les vendredis</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>Les samedis</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>Les dimanches</translation>
    </message>
    <message>
        <source>%1 of week B</source>
        <translation>%1 de la semaine B</translation>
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
        <translation> : %1, rien ne sonne aujourd&apos;hui</translation>
    </message>
    <message>
        <source>: %1, nothing rings that day</source>
        <translation> : %1, rien ne sonne ce jour-là</translation>
    </message>
    <message>
        <source>: no task is due today</source>
        <translation> : aucune tâche prévue aujourd&apos;hui</translation>
    </message>
    <message>
        <source>: no task is due that day</source>
        <translation> : aucune tâche prévue ce jour-là</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Aujourd&apos;hui : %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 terminées</translation>
    </message>
    <message>
        <source>%1 playing now</source>
        <translation>%1 en cours</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 en échec</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 manquées</translation>
    </message>
    <message>
        <source>%1 will not ring</source>
        <translation>%1 ne sonneront pas</translation>
    </message>
    <message>
        <source>%1 to come</source>
        <translation>%1 à venir</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>%1: no bells</source>
        <translation>%1 : aucune sonnerie</translation>
    </message>
    <message>
        <source>%1: 1 bell — %2</source>
        <translation>%1 : 1 sonnerie — %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2 bells — %3</source>
        <translation>%1 : %2 sonneries — %3</translation>
    </message>
</context>
<context>
    <name>DayPlan</name>
    <message>
        <source>its playlist played through by %1</source>
        <translation>sa liste de lecture a été jouée en entier à %1</translation>
    </message>
    <message>
        <source>stopped by the user at %1</source>
        <translation>arrêtée par l&apos;utilisateur à %1</translation>
    </message>
    <message>
        <source>; failed: </source>
        <translation> ; échec : </translation>
    </message>
    <message>
        <source>, but its playlist file is missing</source>
        <translation>, mais son fichier de liste de lecture manque</translation>
    </message>
    <message>
        <source>, but its playlist is empty</source>
        <translation>, mais sa liste de lecture est vide</translation>
    </message>
    <message>
        <source>, playing now</source>
        <translation>, en cours de lecture</translation>
    </message>
    <message>
        <source>it is a holiday</source>
        <translation>c&apos;est un jour férié</translation>
    </message>
    <message>
        <source>today is a holiday</source>
        <translation>aujourd&apos;hui est un jour férié</translation>
    </message>
    <message>
        <source>the %1 box is ticked</source>
        <translation>la case %1 est cochée</translation>
    </message>
    <message>
        <source>its start and end both lie in the hour the clocks skip</source>
        <translation>son début et sa fin tombent tous deux dans l&apos;heure sautée au changement d&apos;heure</translation>
    </message>
    <message>
        <source>its start %1 lies in the hour the clocks skip; it starts at %2</source>
        <translation>son début %1 tombe dans l&apos;heure sautée au changement d&apos;heure ; elle commence à %2</translation>
    </message>
    <message>
        <source>its playlist file is missing</source>
        <translation>son fichier de liste de lecture manque</translation>
    </message>
    <message>
        <source>its playlist is empty</source>
        <translation>sa liste de lecture est vide</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>commence à %1</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Suivante : %1 %2</translation>
    </message>
    <message>
        <source>ended at its end time %1</source>
        <translation>terminée à son heure de fin %1</translation>
    </message>
    <message>
        <source>on time</source>
        <translation>à l&apos;heure</translation>
    </message>
    <message>
        <source>late, as the computer caught up after a pause</source>
        <translation>en retard, l&apos;ordinateur rattrapant une pause</translation>
    </message>
    <message>
        <source>after a restart</source>
        <translation>après un redémarrage</translation>
    </message>
    <message>
        <source>on request</source>
        <translation>sur demande</translation>
    </message>
    <message>
        <source>started at %1, %2</source>
        <translation>démarrée à %1, %2</translation>
    </message>
    <message>
        <source>it was added or changed after %1</source>
        <translation>elle a été ajoutée ou modifiée après %1</translation>
    </message>
    <message>
        <source>the computer&apos;s clock jumped over %1</source>
        <translation>l&apos;horloge de l&apos;ordinateur a sauté %1</translation>
    </message>
    <message>
        <source>Tocsin was not running at %1</source>
        <translation>Tocsin ne tournait pas à %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, listed earlier, starts at the same second</source>
        <translation>« %1 », listée plus haut, commence à la même seconde</translation>
    </message>
    <message>
        <source>output %1 is not available</source>
        <translation>la sortie %1 n&apos;est pas disponible</translation>
    </message>
</context>
<context>
    <name>DaySchedulesDialog</name>
    <message>
        <source>Day schedules</source>
        <translation>Programmes du jour</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Programmes</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nom :</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Dated entries</source>
        <translation>Entrées datées</translation>
    </message>
    <message>
        <source>A date&apos;s entry beats the week. Where entries overlap, the one covering fewer days wins; of equal ones, the later in the list.</source>
        <translation>L&apos;entrée d&apos;une date l&apos;emporte sur la semaine. Quand des entrées se chevauchent, celle qui couvre le moins de jours l&apos;emporte ; à égalité, la dernière de la liste.</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Du :</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;au :</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>&amp;Programme :</translation>
    </message>
    <message>
        <source>Add date</source>
        <translation>Ajouter la date</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete date</source>
        <translation>Supprimer la date</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 au %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and keeps its name.</source>
        <translation>« Normal » est intégré et garde son nom.</translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and cannot be deleted.</source>
        <translation>« Normal » est intégré et ne peut pas être supprimé.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is used by %2 task(s) and %3 weekday or dated entry(s). Delete it anyway? Its tasks then ring on Normal days (unless they belong to another schedule too), its weekdays run Normal and its dated entries are removed.</source>
        <translation>« %1 » est utilisé par %2 tâche(s) et %3 entrée(s) de jour de semaine ou datée(s). Le supprimer quand même ? Ses tâches sonneront alors les jours Normal (sauf si elles appartiennent aussi à un autre programme), ses jours de semaine suivront Normal et ses entrées datées seront retirées.</translation>
    </message>
    <message>
        <source>Delete schedule</source>
        <translation>Supprimer le programme</translation>
    </message>
    <message>
        <source>The range ends before it starts: %1 comes before %2.</source>
        <translation>La période finit avant de commencer : %1 précède %2.</translation>
    </message>
    <message>
        <source>Choose the entry to change in the list first.</source>
        <translation>Choisissez d&apos;abord dans la liste l&apos;entrée à modifier.</translation>
    </message>
    <message>
        <source>%1 runs %2, by the entry selected in the list.</source>
        <translation>%1 suit %2, d&apos;après l&apos;entrée sélectionnée dans la liste.</translation>
    </message>
    <message>
        <source>No entry covers %1 (it runs %2). Choose a schedule and press &quot;Add date&quot; to give it one.</source>
        <translation>Aucune entrée ne couvre %1 (il suit %2). Choisissez un programme et appuyez sur « Ajouter la date » pour lui en donner une.</translation>
    </message>
</context>
<context>
    <name>DayTimelineWidget</name>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, %2 à %3</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Sortie par défaut</translation>
    </message>
</context>
<context>
    <name>DigitClockWidget</name>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
</context>
<context>
    <name>EarlierData</name>
    <message>
        <source>Tocsin could not copy the tasks and settings of an earlier version from %1 to its data folder %2 (%3). They are still in %1; Tocsin starts without them.</source>
        <translation>Tocsin n&apos;a pas pu copier les tâches et réglages d&apos;une version antérieure de %1 vers son dossier de données %2 (%3). Ils sont toujours dans %1 ; Tocsin démarre sans eux.</translation>
    </message>
    <message>
        <source>Tocsin now keeps its tasks and settings in %1. The files of an earlier version were copied there from %2 (they are still there, but are no longer used): %3.</source>
        <translation>Tocsin conserve désormais ses tâches et réglages dans %1. Les fichiers d&apos;une version antérieure y ont été copiés depuis %2 (ils y sont toujours, mais ne servent plus) : %3.</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>The task &quot;%1&quot; is no longer stored as it was shown: song.ini was changed by another program meanwhile. Nothing was changed; the table now shows the tasks as stored.</source>
        <translation>La tâche « %1 » n&apos;est plus enregistrée telle qu&apos;elle était affichée : song.ini a été modifié entre-temps par un autre programme. Rien n&apos;a été modifié ; le tableau montre maintenant les tâches enregistrées.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is no longer stored as it was shown: song.ini was changed by another program meanwhile. Nothing was deleted; the table now shows the tasks as stored.</source>
        <translation>La tâche « %1 » n&apos;est plus enregistrée telle qu&apos;elle était affichée : song.ini a été modifié entre-temps par un autre programme. Rien n&apos;a été supprimé ; le tableau montre maintenant les tâches enregistrées.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>%1 could not be played (%2)</source>
        <translation>%1 n&apos;a pas pu être lu (%2)</translation>
    </message>
    <message>
        <source>its playlist %1 is missing</source>
        <translation>sa liste de lecture %1 manque</translation>
    </message>
    <message>
        <source>its playlist %1 is empty</source>
        <translation>sa liste de lecture %1 est vide</translation>
    </message>
    <message>
        <source>the volume was not set: %1</source>
        <translation>le volume n&apos;a pas été réglé : %1</translation>
    </message>
    <message>
        <source>Failed at %1: %2</source>
        <translation>Échec à %1 : %2</translation>
    </message>
    <message>
        <source>Failed at %1: &quot;%2&quot;: %3</source>
        <translation>Échec à %1 : « %2 » : %3</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>Playback tasks</source>
        <translation>Tâches de lecture</translation>
    </message>
    <message>
        <source>Shutdown time</source>
        <translation>Heure d&apos;arrêt</translation>
    </message>
    <message>
        <source>Click the title bar of table to sort</source>
        <translation>Cliquez sur l&apos;en-tête pour trier</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>Today&apos;s task</source>
        <translation>Tâches du jour</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>Timed Playback Setting:</source>
        <translation>Réglages de lecture :</translation>
    </message>
    <message>
        <source>Not Play Back on the Following Dates</source>
        <translation>Ne pas jouer aux dates suivantes</translation>
    </message>
    <message>
        <source>Within a Week</source>
        <translation>Par semaine</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Within a Year</source>
        <translation>Dans l&apos;année</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Stop the Currently Playing</source>
        <translation>Arrêter la lecture</translation>
    </message>
    <message>
        <source>Current playback task:</source>
        <translation>Tâche en cours :</translation>
    </message>
    <message>
        <source>Playlist content</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Play mode:</source>
        <translation>Mode :</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Séquence</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>System Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Open regular shutdown</source>
        <translation>Arrêt programmé</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>When playing video, full screen</source>
        <translation>Vidéos en plein écran</translation>
    </message>
    <message>
        <source>Use the volume of the Settings</source>
        <translation>Utiliser le volume des réglages</translation>
    </message>
    <message>
        <source> Add timing playing task.</source>
        <translation> Ajouter une tâche de lecture programmée.</translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying.</source>
        <translation>Modifier la tâche de lecture : sélectionnez une ligne pour la modifier.</translation>
    </message>
    <message>
        <source> Delete timed playback task: select a row when deleting.</source>
        <translation> Supprimer la tâche de lecture : sélectionnez une ligne pour la supprimer.</translation>
    </message>
    <message>
        <source>List today&apos;s scheduled playback tasks</source>
        <translation>Lister les tâches de lecture du jour</translation>
    </message>
    <message>
        <source> List scheduled playback tasks for the week</source>
        <translation> Lister les tâches de lecture de la semaine</translation>
    </message>
    <message>
        <source>List scheduled playback tasks for the month</source>
        <translation>Lister les tâches de lecture du mois</translation>
    </message>
    <message>
        <source>List all scheduled playback tasks</source>
        <translation>Lister toutes les tâches de lecture</translation>
    </message>
    <message>
        <source>Add: click on the calendar, select a date, click &apos;add&apos; button</source>
        <translation>Ajouter : choisissez une date dans le calendrier, puis cliquez sur « Ajouter »</translation>
    </message>
    <message>
        <source>Delete: choose a date on the left, click &apos;Delete&apos; button</source>
        <translation>Supprimer : choisissez une date à gauche, puis cliquez sur « Suppr. »</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>How to use</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>The help pages were not found: help/index.html is missing beside the program.</source>
        <translation>Les pages d&apos;aide sont introuvables : help/index.html manque à côté du programme.</translation>
    </message>
</context>
<context>
    <name>HolidayCalendar</name>
    <message>
        <source>the event &quot;%1&quot;</source>
        <translation>l&apos;événement « %1 »</translation>
    </message>
    <message>
        <source>the event %1</source>
        <translation>l&apos;événement %1</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>un événement sans nom</translation>
    </message>
    <message>
        <source>%1 has no start date</source>
        <translation>%1 n&apos;a pas de date de début</translation>
    </message>
    <message>
        <source>%1 has a date that does not exist</source>
        <translation>%1 a une date qui n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 lasts longer than 366 days</source>
        <translation>%1 dure plus de 366 jours</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which a whole-day event cannot</source>
        <translation>%1 se répète plus d&apos;une fois par jour, ce qu&apos;un événement d&apos;une journée entière ne peut pas faire</translation>
    </message>
    <message>
        <source>the repetition rule of %1 repeats too often to be a holiday</source>
        <translation>la règle de répétition de %1 se répète trop souvent pour un jour férié</translation>
    </message>
    <message>
        <source>the repetition rule of %1 cannot be read</source>
        <translation>la règle de répétition de %1 est illisible</translation>
    </message>
    <message>
        <source>it is too complex to read within 5 seconds</source>
        <translation>il est trop complexe pour être lu en 5 secondes</translation>
    </message>
    <message>
        <source>%1 is too complex to read within 5 seconds</source>
        <translation>%1 est trop complexe pour être lu en 5 secondes</translation>
    </message>
    <message>
        <source>the %1 of %2 cannot be read</source>
        <translation>%1 de %2 est illisible</translation>
    </message>
    <message>
        <source>start date</source>
        <translation>la date de début</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>la date de fin</translation>
    </message>
    <message>
        <source>length</source>
        <translation>la durée</translation>
    </message>
    <message>
        <source>repetition rule</source>
        <translation>la règle de répétition</translation>
    </message>
    <message>
        <source>extra dates</source>
        <translation>les dates supplémentaires</translation>
    </message>
    <message>
        <source>excluded dates</source>
        <translation>les dates exclues</translation>
    </message>
    <message>
        <source>replaced occurrence</source>
        <translation>l&apos;occurrence remplacée</translation>
    </message>
    <message>
        <source>status</source>
        <translation>le statut</translation>
    </message>
    <message>
        <source>it is not an iCalendar file</source>
        <translation>ce n&apos;est pas un fichier iCalendar</translation>
    </message>
    <message>
        <source>it holds too many days to be a calendar of holidays</source>
        <translation>il contient trop de jours pour un calendrier de jours fériés</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>ce n&apos;est pas un fichier</translation>
    </message>
    <message>
        <source>it is too large to be a calendar</source>
        <translation>il est trop volumineux pour un calendrier</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>il est illisible (%1)</translation>
    </message>
</context>
<context>
    <name>HolidayImport</name>
    <message>
        <source>Added 1 date</source>
        <translation>1 date ajoutée</translation>
    </message>
    <message>
        <source>Added %1 dates</source>
        <translation>%1 dates ajoutées</translation>
    </message>
    <message>
        <source>, 1 was already listed</source>
        <translation>, 1 figurait déjà dans la liste</translation>
    </message>
    <message>
        <source>, %1 were already listed</source>
        <translation>, %1 figuraient déjà dans la liste</translation>
    </message>
    <message>
        <source>; 1 day goes to a day schedule</source>
        <translation> ; 1 jour va dans un programme du jour</translation>
    </message>
    <message>
        <source>; %1 days go to day schedules</source>
        <translation> ; %1 jours vont dans des programmes du jour</translation>
    </message>
    <message>
        <source>; 1 event with a time of day was not a holiday and was left out</source>
        <translation> ; 1 événement avec une heure n&apos;était pas un jour férié et a été laissé de côté</translation>
    </message>
    <message>
        <source>; %1 events with a time of day were not holidays and were left out</source>
        <translation> ; %1 événements avec une heure n&apos;étaient pas des jours fériés et ont été laissés de côté</translation>
    </message>
    <message>
        <source>Import holidays from a calendar file</source>
        <translation>Importer des jours fériés d&apos;un fichier de calendrier</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Fichiers iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Reading the calendar…</source>
        <translation>Lecture du calendrier…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The holiday list would hold more than %1 dates. No holiday was added.</source>
        <translation>La liste des jours fériés dépasserait %1 dates. Aucun jour férié n&apos;a été ajouté.</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2. No holiday was added.</source>
        <translation>%1 ne peut pas être importé : %2. Aucun jour férié n&apos;a été ajouté.</translation>
    </message>
</context>
<context>
    <name>HttpFetch</name>
    <message>
        <source>the answer is too large to be a calendar</source>
        <translation>la réponse est trop volumineuse pour un calendrier</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>le serveur n&apos;a pas répondu à temps</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>le serveur a répondu %1 %2</translation>
    </message>
</context>
<context>
    <name>LeftOut</name>
    <message>
        <source>it holds %1 more dates than its quantity of %2</source>
        <translation>il contient %1 dates de plus que sa quantité de %2</translation>
    </message>
    <message>
        <source>holidays</source>
        <translation>jours fériés</translation>
    </message>
    <message>
        <source>, and those were not read</source>
        <translation>, et ceux-ci n&apos;ont pas été lus</translation>
    </message>
    <message>
        <source>: saving would lose them</source>
        <translation> : les enregistrer les perdrait</translation>
    </message>
    <message>
        <source>only the first %1 of its %2 %3 were read</source>
        <translation>seuls les %1 premiers de ses %2 %3 ont été lus</translation>
    </message>
    <message>
        <source>it holds %1 %3 and only the first %2 were read: saving would lose the others</source>
        <translation>il contient %1 %3 et seuls les %2 premiers ont été lus : l&apos;enregistrer perdrait les autres</translation>
    </message>
    <message>
        <source>Tocsin did not read all of %1: %2. Until the file is mended, changes to it are not saved.</source>
        <translation>Tocsin n&apos;a pas lu %1 en entier : %2. Tant que le fichier n&apos;est pas réparé, ses modifications ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entrées</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>tâches</translation>
    </message>
    <message>
        <source>the table may hold at most %1 tasks</source>
        <translation>le tableau peut contenir au plus %1 tâches</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>Le système d&apos;exploitation manque
de mémoire ou de ressources.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>Le fichier indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>Le chemin indiqué est introuvable.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>Le système d&apos;exploitation a refusé
l&apos;accès au fichier indiqué.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>La mémoire était insuffisante pour terminer l&apos;opération.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>Le fichier .EXE n&apos;est pas valide
(.EXE non Win32 ou erreur dans l&apos;image .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Une violation de partage s&apos;est produite. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>L&apos;association de fichier est
incomplète ou non valide.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transaction DDE n&apos;a pas pu
aboutir, la demande ayant expiré.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transaction DDE a échoué.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transaction DDE n&apos;a pas pu
aboutir car d&apos;autres transactions DDE
étaient en cours.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>Aucune application n&apos;est associée
à l&apos;extension de fichier indiquée.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>La bibliothèque de liens dynamiques indiquée est introuvable.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Une erreur inconnue (%1) s&apos;est produite.</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>Impossible d&apos;ouvrir le lien :

</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Welcome to use Tocsin,web site: </source>
        <translation>Bienvenue dans Tocsin, site web : </translation>
    </message>
    <message>
        <source>Click the task to ring in the table first.</source>
        <translation>Cliquez d&apos;abord dans le tableau sur la tâche à faire sonner.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Subscribe to a calendar address…</source>
        <translation>S&apos;abonner à une adresse de calendrier…</translation>
    </message>
    <message>
        <source>Day schedules…</source>
        <translation>Programmes du jour…</translation>
    </message>
    <message>
        <source>Operation(&amp;O)</source>
        <translation>&amp;Opérations</translation>
    </message>
    <message>
        <source>Backup(&amp;B)</source>
        <translation>&amp;Sauvegarde</translation>
    </message>
    <message>
        <source>   website:  </source>
        <translation>   site web :  </translation>
    </message>
    <message>
        <source>Add a play task</source>
        <translation>Ajouter une tâche de lecture</translation>
    </message>
    <message>
        <source>Modify..</source>
        <translation>Modifier...</translation>
    </message>
    <message>
        <source>Delete..</source>
        <translation>Supprimer...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd&apos;hui</translation>
    </message>
    <message>
        <source>This Week..</source>
        <translation>Cette semaine...</translation>
    </message>
    <message>
        <source>This Month..</source>
        <translation>Ce mois-ci...</translation>
    </message>
    <message>
        <source>All..</source>
        <translation>Toutes...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Page d&apos;accueil</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Toolbar(&amp;T)</source>
        <translation>&amp;Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Status bar(&amp;S)</source>
        <translation>Barre d&apos;é&amp;tat</translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>Programme du jour</translation>
    </message>
    <message>
        <source>Backup timing playback task</source>
        <translation>Sauvegarder les tâches de lecture programmées</translation>
    </message>
    <message>
        <source>Import the timed playback task</source>
        <translation>Importer les tâches de lecture programmées</translation>
    </message>
    <message>
        <source>Import holidays from a calendar file…</source>
        <translation>Importer des jours fériés d&apos;un fichier de calendrier…</translation>
    </message>
    <message>
        <source>About(&amp;A)...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>How to use</source>
        <translation>Mode d&apos;emploi</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <translation>Démarrer avec la session de bureau</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>Voulez-vous vraiment quitter ?</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Sonner maintenant</translation>
    </message>
</context>
<context>
    <name>ManagedMode</name>
    <message>
        <source>This bell computer&apos;s schedule is managed centrally</source>
        <translation>Le programme de cet ordinateur de sonnerie est géré de façon centrale</translation>
    </message>
</context>
<context>
    <name>MediaFilters</name>
    <message>
        <source>Media file(ALL TYPE)</source>
        <translation>Fichier multimédia (TOUS TYPES)</translation>
    </message>
    <message>
        <source>		Mp3 File(*.mp3)</source>
        <translation>		Fichier MP3(*.mp3)</translation>
    </message>
    <message>
        <source>		VOB File(*.VOB)</source>
        <translation>		Fichier VOB(*.VOB)</translation>
    </message>
    <message>
        <source>		RM  File(*.rm) </source>
        <translation>		Fichier RM(*.rm) </translation>
    </message>
    <message>
        <source>		Mp4 File(*.mp4)</source>
        <translation>		Fichier MP4(*.mp4)</translation>
    </message>
    <message>
        <source>		SWF File(*.swf)</source>
        <translation>		Fichier SWF(*.swf)</translation>
    </message>
    <message>
        <source>		MIDI File(*.midi)</source>
        <translation>		Fichier MIDI(*.midi)</translation>
    </message>
    <message>
        <source>		MOV File(*.mov)</source>
        <translation>		Fichier MOV(*.mov)</translation>
    </message>
    <message>
        <source>		DVD File(*.dvd)</source>
        <translation>		Fichier DVD(*.dvd)</translation>
    </message>
    <message>
        <source>		MPEG File(*.mpeg)</source>
        <translation>		Fichier MPEG(*.mpeg)</translation>
    </message>
    <message>
        <source>		Asf File(*.asf)</source>
        <translation>		Fichier ASF(*.asf)</translation>
    </message>
    <message>
        <source>		Wma File(*.wma)</source>
        <translation>		Fichier WMA(*.wma)</translation>
    </message>
    <message>
        <source>		Video File(*.dat)</source>
        <translation>		Fichier vidéo(*.dat)</translation>
    </message>
    <message>
        <source>		Wave File(*.wav)</source>
        <translation>		Fichier WAV(*.wav)</translation>
    </message>
    <message>
        <source>		AVI File(*.avi)</source>
        <translation>		Fichier AVI(*.avi)</translation>
    </message>
    <message>
        <source>		Movie File(*.mov)</source>
        <translation>		Fichier film(*.mov)</translation>
    </message>
    <message>
        <source>		Media File(*.wmv)</source>
        <translation>		Fichier multimédia(*.wmv)</translation>
    </message>
    <message>
        <source>		Mid File(*.mid;*,rmi)</source>
        <translation>		Fichier MID(*.mid;*,rmi)</translation>
    </message>
    <message>
        <source>		All File(*.*)</source>
        <translation>		Tous les fichiers(*.*)</translation>
    </message>
</context>
<context>
    <name>ModifyTaskDialog</name>
    <message>
        <source>Modify the task of timed palyback</source>
        <translation>Modifier la tâche de lecture programmée</translation>
    </message>
    <message>
        <source>The name of task(Required, the name connot be dulicated):</source>
        <translation>Nom de la tâche (obligatoire, le nom doit être unique) :</translation>
    </message>
    <message>
        <source>Date of play</source>
        <translation>Date de lecture</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Heure de lecture</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Play mode:</source>
        <translation>Mode :</translation>
    </message>
</context>
<context>
    <name>PlayAreaPanel</name>
    <message>
        <source>no mixer</source>
        <translation>n.d.</translation>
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
        <translation>Lecture / pause</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêt</translation>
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
        <translation>le gestionnaire de sessions n&apos;a pas répondu</translation>
    </message>
    <message>
        <source>the login manager answered &quot;%1&quot;</source>
        <translation>le gestionnaire de sessions a répondu « %1 »</translation>
    </message>
    <message>
        <source>This computer will not let Tocsin switch it off (%1).

The daily shutdown stays switched on, but the computer will keep running until the administrator allows Tocsin to power it off.</source>
        <translation>Cet ordinateur n&apos;autorise pas Tocsin à l&apos;éteindre (%1).

L&apos;arrêt quotidien reste activé, mais l&apos;ordinateur continuera de tourner jusqu&apos;à ce que l&apos;administrateur autorise Tocsin à l&apos;éteindre.</translation>
    </message>
</context>
<context>
    <name>ScheduleEdits</name>
    <message>
        <source>Please type a name for the schedule.</source>
        <translation>Veuillez saisir un nom pour le programme.</translation>
    </message>
    <message>
        <source>A schedule&apos;s name cannot hold a comma: tasks list their schedules separated by commas.</source>
        <translation>Le nom d&apos;un programme ne peut pas contenir de virgule : les tâches listent leurs programmes séparés par des virgules.</translation>
    </message>
    <message>
        <source>There is already a schedule named &quot;%1&quot;.</source>
        <translation>Il existe déjà un programme nommé « %1 ».</translation>
    </message>
</context>
<context>
    <name>ScheduleWeekBox</name>
    <message>
        <source>Mon</source>
        <translation>Lun</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>Mer</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jeu</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Ven</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sam</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Week B:</source>
        <translation>Semaine B :</translation>
    </message>
    <message>
        <source>Every week:</source>
        <translation>Chaque semaine :</translation>
    </message>
    <message>
        <source>%1, every week</source>
        <translation>%1, chaque semaine</translation>
    </message>
    <message>
        <source>%1, week B</source>
        <translation>%1, semaine B</translation>
    </message>
    <message>
        <source>Two-week rotation</source>
        <translation>Alternance sur deux semaines</translation>
    </message>
    <message>
        <source>A date in week A:</source>
        <translation>Une date de la semaine A :</translation>
    </message>
    <message>
        <source>%1 (not a listed schedule)</source>
        <translation>%1 (programme non répertorié)</translation>
    </message>
</context>
<context>
    <name>SchedulingHost</name>
    <message>
        <source>The computer could not be shut down: </source>
        <translation>L&apos;ordinateur n&apos;a pas pu être éteint : </translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>The shutdown time has been set.</source>
        <translation>L&apos;heure d&apos;arrêt a été réglée.</translation>
    </message>
    <message>
        <source>Add a date that does not require timing play</source>
        <translation>Ajouter une date sans lecture programmée</translation>
    </message>
    <message>
        <source>Do you really want to add%1this date?</source>
        <translation>Voulez-vous vraiment ajouter la date %1 ?</translation>
    </message>
</context>
<context>
    <name>StorageWarnings</name>
    <message>
        <source>Tocsin cannot write its log %1: %2.
The events are kept in memory (the last %3) and written to the log once it can be written again.</source>
        <translation>Tocsin ne peut pas écrire son journal %1 : %2.
Les événements sont gardés en mémoire (les %3 derniers) et écrits dans le journal dès qu&apos;il est de nouveau accessible.</translation>
    </message>
</context>
<context>
    <name>TaskCommands</name>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>Voulez-vous vraiment la supprimer ?</translation>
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
        <translation>Sortie :</translation>
    </message>
    <message>
        <source>Schedules:</source>
        <translation>Programmes :</translation>
    </message>
    <message>
        <source>Please fill in the name of the playback task.</source>
        <translation>Veuillez indiquer le nom de la tâche de lecture.</translation>
    </message>
    <message>
        <source>A task named &quot;%1&quot; already exists. Please choose another name.</source>
        <translation>Une tâche nommée « %1 » existe déjà. Veuillez choisir un autre nom.</translation>
    </message>
    <message>
        <source>The volume must be a whole number from 0 to 65535.</source>
        <translation>Le volume doit être un nombre entier de 0 à 65535.</translation>
    </message>
    <message>
        <source>The end time is not after the start time, so this task plays until its playlist ends or until the end time comes round the next day. Keep these times?</source>
        <translation>L&apos;heure de fin n&apos;est pas après l&apos;heure de début : cette tâche jouera jusqu&apos;à la fin de sa liste de lecture ou jusqu&apos;au retour de l&apos;heure de fin le lendemain. Garder ces heures ?</translation>
    </message>
    <message>
        <source>Add the network URL to the playlist (optional, please refer to the software&apos;s help here. Fill in the address first, then click the add button.</source>
        <translation>Ajouter une adresse réseau à la liste de lecture (facultatif, voir l&apos;aide du logiciel). Saisissez d&apos;abord l&apos;adresse, puis cliquez sur « Ajouter ».</translation>
    </message>
    <message>
        <source>Mon </source>
        <translation>Lun </translation>
    </message>
    <message>
        <source>Tue </source>
        <translation>Mar </translation>
    </message>
    <message>
        <source>Wed </source>
        <translation>Mer </translation>
    </message>
    <message>
        <source>Thu </source>
        <translation>Jeu </translation>
    </message>
    <message>
        <source>Fri </source>
        <translation>Ven </translation>
    </message>
    <message>
        <source>Sat </source>
        <translation>Sam </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dim</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Specify a date</source>
        <translation>Date précise</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>chaque semaine</translation>
    </message>
    <message>
        <source>Date of play</source>
        <translation>Date de lecture</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Heure de début :</translation>
    </message>
    <message>
        <source>Select the volume when playing:</source>
        <translation>Volume pendant la lecture :</translation>
    </message>
    <message>
        <source>Loop Playback</source>
        <translation>En boucle</translation>
    </message>
    <message>
        <source>Sequential play</source>
        <translation>À la suite</translation>
    </message>
    <message>
        <source>Random Playback</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>Playlist content</source>
        <translation>Liste de lecture</translation>
    </message>
    <message>
        <source>Add media file</source>
        <translation>Ajouter un fichier</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Écouter</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Adresse réseau</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Sortie par défaut</translation>
    </message>
    <message>
        <source>The playlist is empty. Add a media file or an address to preview it.</source>
        <translation>La liste de lecture est vide. Ajoutez un fichier ou une adresse pour l&apos;écouter.</translation>
    </message>
    <message>
        <source>A bell is playing on this output now. Preview again when it has ended, or choose another output.</source>
        <translation>Une sonnerie joue sur cette sortie en ce moment. Réécoutez quand elle sera terminée, ou choisissez une autre sortie.</translation>
    </message>
    <message>
        <source>Stop preview</source>
        <translation>Arrêter l&apos;écoute</translation>
    </message>
    <message>
        <source>The entry could not be played: %1</source>
        <translation>L&apos;entrée n&apos;a pas pu être lue : %1</translation>
    </message>
</context>
<context>
    <name>TaskTablePanel</name>
    <message>
        <source>The name of task</source>
        <translation>Nom de la tâche</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Heure de début</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Heure de fin</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Plaback Date</source>
        <translation>Date de lecture</translation>
    </message>
    <message>
        <source>Playback Modes</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Sonner maintenant</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Programmes</translation>
    </message>
</context>
<context>
    <name>TodayExport</name>
    <message>
        <source>Default output</source>
        <translation>Sortie par défaut</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
</context>
<context>
    <name>TodaySchedule</name>
    <message>
        <source>Export the day</source>
        <translation>Exporter la journée</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TodayScheduleDialog</name>
    <message>
        <source>%1
%2 to %3, volume %4
%5: %6</source>
        <translation>%1
%2 à %3, volume %4
%5 : %6</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Jour :</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>Jour &amp;précédent</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>Au&amp;jourd&apos;hui</translation>
    </message>
    <message>
        <source>T&amp;omorrow</source>
        <translation>De&amp;main</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>Jour &amp;suivant</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Sonner maintenant</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>To come</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Will not ring</source>
        <translation>Ne sonnera pas</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Time line of the day</source>
        <translation>Chronologie du jour</translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>Programme du jour</translation>
    </message>
    <message>
        <source>shutdown </source>
        <translation>arrêt </translation>
    </message>
    <message>
        <source> (not today)</source>
        <translation> (pas aujourd&apos;hui)</translation>
    </message>
    <message>
        <source>Stop on %1</source>
        <translation>Arrêter sur %1</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Manquée</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>&amp;Imprimer…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xporter…</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Afficher :</translation>
    </message>
    <message>
        <source>W&amp;hole day</source>
        <translation>&amp;Toute la journée</translation>
    </message>
    <message>
        <source>&amp;School hours 06:00–18:00</source>
        <translation>Heures de &amp;cours 06:00–18:00</translation>
    </message>
    <message>
        <source>Next t&amp;wo hours</source>
        <translation>Deux prochaines &amp;heures</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (indisponible)</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Tocsin: a bell went wrong</source>
        <translation>Tocsin : une sonnerie a échoué</translation>
    </message>
    <message>
        <source>Tocsin </source>
        <translation>Tocsin </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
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
        <translation>c&apos;est un lien symbolique vers %1, hors du dossier %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2
The previous contents of the file were kept.</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2
L&apos;ancien contenu du fichier a été conservé.</translation>
    </message>
    <message>
        <source>the file could not be removed</source>
        <translation>le fichier n&apos;a pas pu être supprimé</translation>
    </message>
</context>
</TS>
