<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Free software under the GPL-3.0-or-later</source>
        <translation>Software libre bajo la GPL-3.0-or-later</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tocsin %1 (C) 2026 Tocsin team</source>
        <translation>Tocsin %1 (C) 2026 equipo Tocsin</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>Sitio web: </translation>
    </message>
    <message>
        <source>Visit the Tocsin website</source>
        <translation>Visitar el sitio de Tocsin</translation>
    </message>
</context>
<context>
    <name>AddTaskDialog</name>
    <message>
        <source>Add new task of timed playback</source>
        <translation>Añadir una tarea de reproducción programada</translation>
    </message>
    <message>
        <source>The Name of Playback(Required, the name cannot be duplicated):</source>
        <translation>Nombre de la reproducción (obligatorio, no puede repetirse):</translation>
    </message>
    <message>
        <source>The default date of play is &apos;every day&apos;. Please select it according to the actual situation</source>
        <translation>Por defecto se reproduce «todos los días». Elija según el caso</translation>
    </message>
    <message>
        <source>Playback time</source>
        <translation>Hora de reproducción</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>Hora de fin:</translation>
    </message>
    <message>
        <source>Playback mode:</source>
        <translation>Modo de reproducción:</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Timed playback</source>
        <translation>Reproducción programada</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Which directory do you want to back up the timed playback task to? , please choose</source>
        <translation>¿En qué carpeta desea guardar la copia de las tareas? Elija</translation>
    </message>
    <message>
        <source>Please select the directory with scheduled playing task storage</source>
        <translation>Elija la carpeta donde se guardaron las tareas</translation>
    </message>
    <message>
        <source>The scheduled playback task has been backed up</source>
        <translation>Se ha hecho la copia de las tareas</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>es un enlace simbólico</translation>
    </message>
    <message>
        <source>its copy would go through a symbolic link</source>
        <translation>su copia pasaría por un enlace simbólico</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>no es un archivo normal</translation>
    </message>
    <message>
        <source>%1 is incomplete. These files could not be copied:</source>
        <translation>%1 está incompleta. No se pudieron copiar estos archivos:</translation>
    </message>
    <message>
        <source>The backup</source>
        <translation>La copia</translation>
    </message>
    <message>
        <source>The import</source>
        <translation>La importación</translation>
    </message>
    <message>
        <source>The timed playback task has been imported.</source>
        <translation>Se han importado las tareas.</translation>
    </message>
</context>
<context>
    <name>CalendarPreviewDialog</name>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Left out, since they have a time of day: %1</source>
        <translation>Omitidos porque tienen una hora: %1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> y %1 más</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>Festivo</translation>
    </message>
    <message>
        <source>Day schedule: %1</source>
        <translation>Horario del día: %1</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Preview of the calendar import</source>
        <translation>Vista previa de la importación del calendario</translation>
    </message>
    <message>
        <source>The calendar has %1 events with whole days. Choose what each becomes; nothing is saved before OK.</source>
        <translation>El calendario tiene %1 eventos de días completos. Elija en qué se convierte cada uno; no se guarda nada antes de Aceptar.</translation>
    </message>
    <message>
        <source>1 of them lies wholly before today and starts as Skip.</source>
        <translation>1 de ellos queda totalmente antes de hoy y empieza como Omitir.</translation>
    </message>
    <message>
        <source>%1 of them lie wholly before today and start as Skip.</source>
        <translation>%1 de ellos quedan totalmente antes de hoy y empiezan como Omitir.</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Todas las categorías</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtro:</translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation>C&amp;ategoría:</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Evento</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>Primer día</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>Último día</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Días</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Categorías</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>Se convierte en</translation>
    </message>
    <message>
        <source>&amp;Selected events become:</source>
        <translation>Los eventos &amp;seleccionados pasan a ser:</translation>
    </message>
    <message>
        <source>Today, %1, becomes a holiday: no bell rings for the rest of the day.</source>
        <translation>Hoy, %1, pasa a ser festivo: no suena ningún timbre el resto del día.</translation>
    </message>
    <message>
        <source>Today, %1, becomes a day of the schedule %2.</source>
        <translation>Hoy, %1, pasa a ser un día del horario %2.</translation>
    </message>
</context>
<context>
    <name>CalendarSubscribeDialog</name>
    <message>
        <source>Subscribe to a calendar address</source>
        <translation>Suscribirse a una dirección de calendario</translation>
    </message>
    <message>
        <source>Tocsin fetches the calendar now, at every start and once a day, and keeps its holidays current. Dates you entered yourself are never taken out.</source>
        <translation>Tocsin descarga el calendario ahora, en cada inicio y una vez al día, y mantiene sus festivos al día. Las fechas que usted introdujo nunca se quitan.</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>&amp;Dirección:</translation>
    </message>
    <message>
        <source>&amp;New events become:</source>
        <translation>Los eventos &amp;nuevos pasan a ser:</translation>
    </message>
    <message>
        <source>Enter an http, https or webcal address, such as https://example.org/holidays.ics.</source>
        <translation>Introduzca una dirección http, https o webcal, como https://example.org/holidays.ics.</translation>
    </message>
</context>
<context>
    <name>CalendarSubscriber</name>
    <message>
        <source>The calendar at %1 cannot be used: %2. Nothing was subscribed.</source>
        <translation>El calendario de %1 no se puede usar: %2. No se ha suscrito nada.</translation>
    </message>
    <message>
        <source>Subscribed to %1: %2 dates added. Tocsin fetches it again at every start and once a day.</source>
        <translation>Suscrito a %1: %2 fechas añadidas. Tocsin lo vuelve a descargar en cada inicio y una vez al día.</translation>
    </message>
</context>
<context>
    <name>ClockSyncWatch</name>
    <message>
        <source>The clock has not been synchronised for an hour: bells may ring at the wrong time</source>
        <translation>El reloj lleva una hora sin sincronizarse: los timbres pueden sonar a destiempo</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Displays all playback tasks</source>
        <translation>Muestra todas las tareas de reproducción</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Show today&apos;s playback task</source>
        <translation>Muestra las tareas de reproducción de hoy</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>Displays weekly scheduled playback tasks</source>
        <translation>Muestra las tareas de reproducción de la semana</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Displays scheduled tasks for this month</source>
        <translation>Muestra las tareas de este mes</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>Add timing playing task</source>
        <translation>Añadir una tarea de reproducción programada</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>Inicio</translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying</source>
        <translation>Modificar la tarea de reproducción: seleccione una fila para modificarla</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Modificar</translation>
    </message>
    <message>
        <source>Delete timed playback task: select a row when deleting</source>
        <translation>Eliminar la tarea de reproducción: seleccione una fila para eliminarla</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>salir</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try tocsin --help.</source>
        <translation>Pruebe tocsin --help.</translation>
    </message>
</context>
<context>
    <name>DataFolderCheck</name>
    <message>
        <source>Tocsin cannot save files in its data folder %1: new tasks, holidays and settings will not be kept.</source>
        <translation>Tocsin no puede guardar archivos en su carpeta de datos %1: las tareas, festivos y ajustes nuevos no se conservarán.</translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: it is not a regular file.</source>
        <translation>Tocsin no puede leer %1: no es un archivo normal.</translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: %2.</source>
        <translation>Tocsin no puede leer %1: %2.</translation>
    </message>
</context>
<context>
    <name>DataReload</name>
    <message>
        <source>%1 was changed by another program, but Tocsin could not read all of it: %2.
Tocsin goes on with what it had read before; until the file is mended, changes to it are not saved.</source>
        <translation>Otro programa cambió %1, pero Tocsin no pudo leerlo por completo: %2.
Tocsin sigue con lo que había leído antes; hasta que se repare el archivo, sus cambios no se guardan.</translation>
    </message>
</context>
<context>
    <name>DayHeading</name>
    <message>
        <source>Mondays</source>
        <translation>Los lunes</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>Los martes</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>Los miércoles</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>Los jueves</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>Los viernes</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>Los sábados</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>Los domingos</translation>
    </message>
    <message>
        <source>%1 of week B</source>
        <translation>%1 de la semana B</translation>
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
        <translation>: %1, hoy no suena nada</translation>
    </message>
    <message>
        <source>: %1, nothing rings that day</source>
        <translation>: %1, ese día no suena nada</translation>
    </message>
    <message>
        <source>: no task is due today</source>
        <translation>: hoy no hay ninguna tarea</translation>
    </message>
    <message>
        <source>: no task is due that day</source>
        <translation>: ese día no hay ninguna tarea</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Hoy: %1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 hechas</translation>
    </message>
    <message>
        <source>%1 playing now</source>
        <translation>%1 sonando</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fallidas</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 perdidas</translation>
    </message>
    <message>
        <source>%1 will not ring</source>
        <translation>%1 no sonarán</translation>
    </message>
    <message>
        <source>%1 to come</source>
        <translation>%1 pendientes</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>%1: no bells</source>
        <translation>%1: ningún timbre</translation>
    </message>
    <message>
        <source>%1: 1 bell — %2</source>
        <translation>%1: 1 timbre — %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1: %2 bells — %3</source>
        <translation>%1: %2 timbres — %3</translation>
    </message>
</context>
<context>
    <name>DayPlan</name>
    <message>
        <source>its playlist played through by %1</source>
        <translation>su lista se reprodujo entera a las %1</translation>
    </message>
    <message>
        <source>stopped by the user at %1</source>
        <translation>detenida por el usuario a las %1</translation>
    </message>
    <message>
        <source>; failed: </source>
        <translation>; falló: </translation>
    </message>
    <message>
        <source>, but its playlist file is missing</source>
        <translation>, pero falta su archivo de lista</translation>
    </message>
    <message>
        <source>, but its playlist is empty</source>
        <translation>, pero su lista está vacía</translation>
    </message>
    <message>
        <source>, playing now</source>
        <translation>, sonando ahora</translation>
    </message>
    <message>
        <source>it is a holiday</source>
        <translation>es festivo</translation>
    </message>
    <message>
        <source>today is a holiday</source>
        <translation>hoy es festivo</translation>
    </message>
    <message>
        <source>the %1 box is ticked</source>
        <translation>la casilla %1 está marcada</translation>
    </message>
    <message>
        <source>its start and end both lie in the hour the clocks skip</source>
        <translation>su inicio y su fin caen en la hora que se salta con el cambio de hora</translation>
    </message>
    <message>
        <source>its start %1 lies in the hour the clocks skip; it starts at %2</source>
        <translation>su inicio %1 cae en la hora que se salta con el cambio de hora; empieza a las %2</translation>
    </message>
    <message>
        <source>its playlist file is missing</source>
        <translation>falta su archivo de lista</translation>
    </message>
    <message>
        <source>its playlist is empty</source>
        <translation>su lista está vacía</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>empieza a las %1</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>Siguiente: %1 %2</translation>
    </message>
    <message>
        <source>ended at its end time %1</source>
        <translation>terminada a su hora de fin %1</translation>
    </message>
    <message>
        <source>on time</source>
        <translation>puntual</translation>
    </message>
    <message>
        <source>late, as the computer caught up after a pause</source>
        <translation>con retraso, al recuperar el ordenador tras una pausa</translation>
    </message>
    <message>
        <source>after a restart</source>
        <translation>tras un reinicio</translation>
    </message>
    <message>
        <source>on request</source>
        <translation>a petición</translation>
    </message>
    <message>
        <source>started at %1, %2</source>
        <translation>iniciada a las %1, %2</translation>
    </message>
    <message>
        <source>it was added or changed after %1</source>
        <translation>se añadió o cambió después de las %1</translation>
    </message>
    <message>
        <source>the computer&apos;s clock jumped over %1</source>
        <translation>el reloj del ordenador saltó las %1</translation>
    </message>
    <message>
        <source>Tocsin was not running at %1</source>
        <translation>Tocsin no estaba en marcha a las %1</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, listed earlier, starts at the same second</source>
        <translation>«%1», que figura antes, empieza en el mismo segundo</translation>
    </message>
    <message>
        <source>output %1 is not available</source>
        <translation>la salida %1 no está disponible</translation>
    </message>
</context>
<context>
    <name>DaySchedulesDialog</name>
    <message>
        <source>Day schedules</source>
        <translation>Horarios del día</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Horarios</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Nombre:</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Fechas</translation>
    </message>
    <message>
        <source>Dated entries</source>
        <translation>Entradas con fecha</translation>
    </message>
    <message>
        <source>A date&apos;s entry beats the week. Where entries overlap, the one covering fewer days wins; of equal ones, the later in the list.</source>
        <translation>La entrada de una fecha prevalece sobre la semana. Si varias se solapan, gana la que cubre menos días; si empatan, la última de la lista.</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>&amp;Desde:</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>&amp;hasta:</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>Ho&amp;rario:</translation>
    </message>
    <message>
        <source>Add date</source>
        <translation>Añadir fecha</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>Delete date</source>
        <translation>Eliminar fecha</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and keeps its name.</source>
        <translation>«Normal» viene incluido y conserva su nombre.</translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and cannot be deleted.</source>
        <translation>«Normal» viene incluido y no se puede eliminar.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is used by %2 task(s) and %3 weekday or dated entry(s). Delete it anyway? Its tasks then ring on Normal days (unless they belong to another schedule too), its weekdays run Normal and its dated entries are removed.</source>
        <translation>«%1» lo usan %2 tarea(s) y %3 entrada(s) de día de la semana o con fecha. ¿Eliminarlo de todos modos? Sus tareas sonarán entonces los días Normal (salvo que pertenezcan también a otro horario), sus días de la semana pasarán a Normal y sus entradas con fecha se quitarán.</translation>
    </message>
    <message>
        <source>Delete schedule</source>
        <translation>Eliminar horario</translation>
    </message>
    <message>
        <source>The range ends before it starts: %1 comes before %2.</source>
        <translation>El intervalo termina antes de empezar: %1 es anterior a %2.</translation>
    </message>
    <message>
        <source>Choose the entry to change in the list first.</source>
        <translation>Elija primero en la lista la entrada que desea cambiar.</translation>
    </message>
    <message>
        <source>%1 runs %2, by the entry selected in the list.</source>
        <translation>%1 sigue %2, según la entrada seleccionada en la lista.</translation>
    </message>
    <message>
        <source>No entry covers %1 (it runs %2). Choose a schedule and press &quot;Add date&quot; to give it one.</source>
        <translation>Ninguna entrada cubre %1 (sigue %2). Elija un horario y pulse «Añadir fecha» para darle una.</translation>
    </message>
</context>
<context>
    <name>DayTimelineWidget</name>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1, de %2 a %3</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Salida predeterminada</translation>
    </message>
</context>
<context>
    <name>DigitClockWidget</name>
    <message>
        <source>Date and time</source>
        <translation>Fecha y hora</translation>
    </message>
</context>
<context>
    <name>EarlierData</name>
    <message>
        <source>Tocsin could not copy the tasks and settings of an earlier version from %1 to its data folder %2 (%3). They are still in %1; Tocsin starts without them.</source>
        <translation>Tocsin no pudo copiar las tareas y ajustes de una versión anterior de %1 a su carpeta de datos %2 (%3). Siguen en %1; Tocsin arranca sin ellos.</translation>
    </message>
    <message>
        <source>Tocsin now keeps its tasks and settings in %1. The files of an earlier version were copied there from %2 (they are still there, but are no longer used): %3.</source>
        <translation>Tocsin guarda ahora sus tareas y ajustes en %1. Los archivos de una versión anterior se copiaron allí desde %2 (siguen allí, pero ya no se usan): %3.</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>The task &quot;%1&quot; is no longer stored as it was shown: song.ini was changed by another program meanwhile. Nothing was changed; the table now shows the tasks as stored.</source>
        <translation>La tarea «%1» ya no está guardada como se mostraba: otro programa cambió song.ini entretanto. No se cambió nada; la tabla muestra ahora las tareas guardadas.</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is no longer stored as it was shown: song.ini was changed by another program meanwhile. Nothing was deleted; the table now shows the tasks as stored.</source>
        <translation>La tarea «%1» ya no está guardada como se mostraba: otro programa cambió song.ini entretanto. No se eliminó nada; la tabla muestra ahora las tareas guardadas.</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>%1 could not be played (%2)</source>
        <translation>No se pudo reproducir %1 (%2)</translation>
    </message>
    <message>
        <source>its playlist %1 is missing</source>
        <translation>falta su lista %1</translation>
    </message>
    <message>
        <source>its playlist %1 is empty</source>
        <translation>su lista %1 está vacía</translation>
    </message>
    <message>
        <source>the volume was not set: %1</source>
        <translation>no se ajustó el volumen: %1</translation>
    </message>
    <message>
        <source>Failed at %1: %2</source>
        <translation>Fallo a las %1: %2</translation>
    </message>
    <message>
        <source>Failed at %1: &quot;%2&quot;: %3</source>
        <translation>Fallo a las %1: «%2»: %3</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>Playback tasks</source>
        <translation>Tareas de reproducción</translation>
    </message>
    <message>
        <source>Shutdown time</source>
        <translation>Hora de apagado</translation>
    </message>
    <message>
        <source>Click the title bar of table to sort</source>
        <translation>Pulse el encabezado para ordenar</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Today&apos;s task</source>
        <translation>Tareas de hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todas</translation>
    </message>
    <message>
        <source>Timed Playback Setting:</source>
        <translation>Ajustes de reproducción:</translation>
    </message>
    <message>
        <source>Not Play Back on the Following Dates</source>
        <translation>No reproducir en las fechas siguientes</translation>
    </message>
    <message>
        <source>Within a Week</source>
        <translation>En la semana</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Within a Year</source>
        <translation>En el año</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Stop the Currently Playing</source>
        <translation>Detener la reproducción</translation>
    </message>
    <message>
        <source>Current playback task:</source>
        <translation>Tarea actual:</translation>
    </message>
    <message>
        <source>Playlist content</source>
        <translation>Lista de temas</translation>
    </message>
    <message>
        <source>Play mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>Secuencia</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Bucle</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>System Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Open regular shutdown</source>
        <translation>Apagado diario</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>When playing video, full screen</source>
        <translation>Vídeos a pantalla completa</translation>
    </message>
    <message>
        <source>Use the volume of the Settings</source>
        <translation>Usar el volumen de los ajustes</translation>
    </message>
    <message>
        <source> Add timing playing task.</source>
        <translation> Añadir una tarea de reproducción programada.</translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying.</source>
        <translation>Modificar la tarea de reproducción: seleccione una fila para modificarla.</translation>
    </message>
    <message>
        <source> Delete timed playback task: select a row when deleting.</source>
        <translation> Eliminar la tarea de reproducción: seleccione una fila para eliminarla.</translation>
    </message>
    <message>
        <source>List today&apos;s scheduled playback tasks</source>
        <translation>Mostrar las tareas de reproducción de hoy</translation>
    </message>
    <message>
        <source> List scheduled playback tasks for the week</source>
        <translation> Mostrar las tareas de reproducción de la semana</translation>
    </message>
    <message>
        <source>List scheduled playback tasks for the month</source>
        <translation>Mostrar las tareas de reproducción del mes</translation>
    </message>
    <message>
        <source>List all scheduled playback tasks</source>
        <translation>Mostrar todas las tareas de reproducción</translation>
    </message>
    <message>
        <source>Add: click on the calendar, select a date, click &apos;add&apos; button</source>
        <translation>Añadir: elija una fecha en el calendario y pulse «Añadir»</translation>
    </message>
    <message>
        <source>Delete: choose a date on the left, click &apos;Delete&apos; button</source>
        <translation>Borrar: elija una fecha a la izquierda y pulse «Borrar»</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>How to use</source>
        <translation>Cómo se usa</translation>
    </message>
    <message>
        <source>The help pages were not found: help/index.html is missing beside the program.</source>
        <translation>No se encontraron las páginas de ayuda: falta help/index.html junto al programa.</translation>
    </message>
</context>
<context>
    <name>HolidayCalendar</name>
    <message>
        <source>the event &quot;%1&quot;</source>
        <translation>el evento «%1»</translation>
    </message>
    <message>
        <source>the event %1</source>
        <translation>el evento %1</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>un evento sin nombre</translation>
    </message>
    <message>
        <source>%1 has no start date</source>
        <translation>%1 no tiene fecha de inicio</translation>
    </message>
    <message>
        <source>%1 has a date that does not exist</source>
        <translation>%1 tiene una fecha que no existe</translation>
    </message>
    <message>
        <source>%1 lasts longer than 366 days</source>
        <translation>%1 dura más de 366 días</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which a whole-day event cannot</source>
        <translation>%1 se repite más de una vez al día, algo imposible para un evento de día completo</translation>
    </message>
    <message>
        <source>the repetition rule of %1 repeats too often to be a holiday</source>
        <translation>la regla de repetición de %1 se repite demasiado para ser un festivo</translation>
    </message>
    <message>
        <source>the repetition rule of %1 cannot be read</source>
        <translation>la regla de repetición de %1 no se puede leer</translation>
    </message>
    <message>
        <source>it is too complex to read within 5 seconds</source>
        <translation>es demasiado complejo para leerlo en 5 segundos</translation>
    </message>
    <message>
        <source>%1 is too complex to read within 5 seconds</source>
        <translation>%1 es demasiado complejo para leerlo en 5 segundos</translation>
    </message>
    <message>
        <source>the %1 of %2 cannot be read</source>
        <translation>no se puede leer %1 de %2</translation>
    </message>
    <message>
        <source>start date</source>
        <translation>la fecha de inicio</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>la fecha de fin</translation>
    </message>
    <message>
        <source>length</source>
        <translation>la duración</translation>
    </message>
    <message>
        <source>repetition rule</source>
        <translation>la regla de repetición</translation>
    </message>
    <message>
        <source>extra dates</source>
        <translation>las fechas adicionales</translation>
    </message>
    <message>
        <source>excluded dates</source>
        <translation>las fechas excluidas</translation>
    </message>
    <message>
        <source>replaced occurrence</source>
        <translation>la repetición sustituida</translation>
    </message>
    <message>
        <source>status</source>
        <translation>el estado</translation>
    </message>
    <message>
        <source>it is not an iCalendar file</source>
        <translation>no es un archivo iCalendar</translation>
    </message>
    <message>
        <source>it holds too many days to be a calendar of holidays</source>
        <translation>contiene demasiados días para ser un calendario de festivos</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>no es un archivo</translation>
    </message>
    <message>
        <source>it is too large to be a calendar</source>
        <translation>es demasiado grande para ser un calendario</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>no se puede leer (%1)</translation>
    </message>
</context>
<context>
    <name>HolidayImport</name>
    <message>
        <source>Added 1 date</source>
        <translation>1 fecha añadida</translation>
    </message>
    <message>
        <source>Added %1 dates</source>
        <translation>%1 fechas añadidas</translation>
    </message>
    <message>
        <source>, 1 was already listed</source>
        <translation>, 1 ya figuraba en la lista</translation>
    </message>
    <message>
        <source>, %1 were already listed</source>
        <translation>, %1 ya figuraban en la lista</translation>
    </message>
    <message>
        <source>; 1 day goes to a day schedule</source>
        <translation>; 1 día pasa a un horario del día</translation>
    </message>
    <message>
        <source>; %1 days go to day schedules</source>
        <translation>; %1 días pasan a horarios del día</translation>
    </message>
    <message>
        <source>; 1 event with a time of day was not a holiday and was left out</source>
        <translation>; 1 evento con hora no era festivo y se omitió</translation>
    </message>
    <message>
        <source>; %1 events with a time of day were not holidays and were left out</source>
        <translation>; %1 eventos con hora no eran festivos y se omitieron</translation>
    </message>
    <message>
        <source>Import holidays from a calendar file</source>
        <translation>Importar festivos de un archivo de calendario</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>Archivos iCalendar (*.ics)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Reading the calendar…</source>
        <translation>Leyendo el calendario…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>The holiday list would hold more than %1 dates. No holiday was added.</source>
        <translation>La lista de festivos superaría las %1 fechas. No se añadió ningún festivo.</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2. No holiday was added.</source>
        <translation>No se puede importar %1: %2. No se añadió ningún festivo.</translation>
    </message>
</context>
<context>
    <name>HttpFetch</name>
    <message>
        <source>the answer is too large to be a calendar</source>
        <translation>la respuesta es demasiado grande para ser un calendario</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>el servidor no respondió a tiempo</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>el servidor respondió %1 %2</translation>
    </message>
</context>
<context>
    <name>LeftOut</name>
    <message>
        <source>it holds %1 more dates than its quantity of %2</source>
        <translation>contiene %1 fechas más que su cantidad de %2</translation>
    </message>
    <message>
        <source>holidays</source>
        <translation>festivos</translation>
    </message>
    <message>
        <source>, and those were not read</source>
        <translation>, y esas no se leyeron</translation>
    </message>
    <message>
        <source>: saving would lose them</source>
        <translation>: guardar las perdería</translation>
    </message>
    <message>
        <source>only the first %1 of its %2 %3 were read</source>
        <translation>solo se leyeron los primeros %1 de sus %2 %3</translation>
    </message>
    <message>
        <source>it holds %1 %3 and only the first %2 were read: saving would lose the others</source>
        <translation>contiene %1 %3 y solo se leyeron los primeros %2: guardar perdería los demás</translation>
    </message>
    <message>
        <source>Tocsin did not read all of %1: %2. Until the file is mended, changes to it are not saved.</source>
        <translation>Tocsin no leyó %1 por completo: %2. Hasta que se repare el archivo, sus cambios no se guardan.</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>entradas</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>tareas</translation>
    </message>
    <message>
        <source>the table may hold at most %1 tasks</source>
        <translation>la tabla admite como máximo %1 tareas</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>El sistema operativo no tiene
memoria o recursos suficientes.</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>No se encontró el archivo indicado.</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>No se encontró la ruta indicada.</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>El sistema operativo denegó
el acceso al archivo indicado.</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>No había memoria suficiente para completar la operación.</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>El archivo .EXE no es válido
(.EXE no Win32 o error en la imagen .EXE).</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>Se produjo una infracción de uso compartido. </translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>La asociación del archivo está
incompleta o no es válida.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>La transacción DDE no pudo
completarse porque la solicitud caducó.</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>La transacción DDE falló.</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>La transacción DDE no pudo
completarse porque se estaban procesando
otras transacciones DDE.</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>No hay ninguna aplicación asociada
a la extensión de archivo indicada.</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>No se encontró la biblioteca de vínculos dinámicos indicada.</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>Se produjo un error desconocido (%1).</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>No se puede abrir el enlace:

</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Welcome to use Tocsin,web site: </source>
        <translation>Bienvenido a Tocsin, sitio web: </translation>
    </message>
    <message>
        <source>Click the task to ring in the table first.</source>
        <translation>Pulse primero en la tabla la tarea que desea hacer sonar.</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Subscribe to a calendar address…</source>
        <translation>Suscribirse a una dirección de calendario…</translation>
    </message>
    <message>
        <source>Day schedules…</source>
        <translation>Horarios del día…</translation>
    </message>
    <message>
        <source>Operation(&amp;O)</source>
        <translation>&amp;Operación</translation>
    </message>
    <message>
        <source>Backup(&amp;B)</source>
        <translation>&amp;Copia de seguridad</translation>
    </message>
    <message>
        <source>   website:  </source>
        <translation>   sitio web:  </translation>
    </message>
    <message>
        <source>Add a play task</source>
        <translation>Añadir una tarea de reproducción</translation>
    </message>
    <message>
        <source>Modify..</source>
        <translation>Modificar...</translation>
    </message>
    <message>
        <source>Delete..</source>
        <translation>Eliminar...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This Week..</source>
        <translation>Esta semana...</translation>
    </message>
    <message>
        <source>This Month..</source>
        <translation>Este mes...</translation>
    </message>
    <message>
        <source>All..</source>
        <translation>Todas...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Toolbar(&amp;T)</source>
        <translation>&amp;Barra de herramientas</translation>
    </message>
    <message>
        <source>Status bar(&amp;S)</source>
        <translation>Barra de &amp;estado</translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>Horario de hoy</translation>
    </message>
    <message>
        <source>Backup timing playback task</source>
        <translation>Hacer copia de las tareas programadas</translation>
    </message>
    <message>
        <source>Import the timed playback task</source>
        <translation>Importar las tareas programadas</translation>
    </message>
    <message>
        <source>Import holidays from a calendar file…</source>
        <translation>Importar festivos de un archivo de calendario…</translation>
    </message>
    <message>
        <source>About(&amp;A)...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>How to use</source>
        <translation>Cómo se usa</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>Ocultar</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <translation>Iniciar con la sesión de escritorio</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>¿Seguro que desea salir?</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Sonar ahora</translation>
    </message>
</context>
<context>
    <name>ManagedMode</name>
    <message>
        <source>This bell computer&apos;s schedule is managed centrally</source>
        <translation>El horario de este ordenador de timbres se gestiona de forma central</translation>
    </message>
</context>
<context>
    <name>MediaFilters</name>
    <message>
        <source>Media file(ALL TYPE)</source>
        <translation>Archivo multimedia (TODOS LOS TIPOS)</translation>
    </message>
    <message>
        <source>		Mp3 File(*.mp3)</source>
        <translation>		Archivo MP3(*.mp3)</translation>
    </message>
    <message>
        <source>		VOB File(*.VOB)</source>
        <translation>		Archivo VOB(*.VOB)</translation>
    </message>
    <message>
        <source>		RM  File(*.rm) </source>
        <translation>		Archivo RM(*.rm) </translation>
    </message>
    <message>
        <source>		Mp4 File(*.mp4)</source>
        <translation>		Archivo MP4(*.mp4)</translation>
    </message>
    <message>
        <source>		SWF File(*.swf)</source>
        <translation>		Archivo SWF(*.swf)</translation>
    </message>
    <message>
        <source>		MIDI File(*.midi)</source>
        <translation>		Archivo MIDI(*.midi)</translation>
    </message>
    <message>
        <source>		MOV File(*.mov)</source>
        <translation>		Archivo MOV(*.mov)</translation>
    </message>
    <message>
        <source>		DVD File(*.dvd)</source>
        <translation>		Archivo DVD(*.dvd)</translation>
    </message>
    <message>
        <source>		MPEG File(*.mpeg)</source>
        <translation>		Archivo MPEG(*.mpeg)</translation>
    </message>
    <message>
        <source>		Asf File(*.asf)</source>
        <translation>		Archivo ASF(*.asf)</translation>
    </message>
    <message>
        <source>		Wma File(*.wma)</source>
        <translation>		Archivo WMA(*.wma)</translation>
    </message>
    <message>
        <source>		Video File(*.dat)</source>
        <translation>		Archivo de vídeo(*.dat)</translation>
    </message>
    <message>
        <source>		Wave File(*.wav)</source>
        <translation>		Archivo WAV(*.wav)</translation>
    </message>
    <message>
        <source>		AVI File(*.avi)</source>
        <translation>		Archivo AVI(*.avi)</translation>
    </message>
    <message>
        <source>		Movie File(*.mov)</source>
        <translation>		Archivo de película(*.mov)</translation>
    </message>
    <message>
        <source>		Media File(*.wmv)</source>
        <translation>		Archivo multimedia(*.wmv)</translation>
    </message>
    <message>
        <source>		Mid File(*.mid;*,rmi)</source>
        <translation>		Archivo MID(*.mid;*,rmi)</translation>
    </message>
    <message>
        <source>		All File(*.*)</source>
        <translation>		Todos los archivos(*.*)</translation>
    </message>
</context>
<context>
    <name>ModifyTaskDialog</name>
    <message>
        <source>Modify the task of timed palyback</source>
        <translation>Modificar la tarea de reproducción programada</translation>
    </message>
    <message>
        <source>The name of task(Required, the name connot be dulicated):</source>
        <translation>Nombre de la tarea (obligatorio, no puede repetirse):</translation>
    </message>
    <message>
        <source>Date of play</source>
        <translation>Fecha de reproducción</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>Hora de reproducción</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Play mode:</source>
        <translation>Modo:</translation>
    </message>
</context>
<context>
    <name>PlayAreaPanel</name>
    <message>
        <source>no mixer</source>
        <translation>n/d</translation>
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
        <translation>Reproducir / pausa</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
</context>
<context>
    <name>PowerOffCheck</name>
    <message>
        <source>the login manager did not answer</source>
        <translation>el gestor de sesiones no respondió</translation>
    </message>
    <message>
        <source>the login manager answered &quot;%1&quot;</source>
        <translation>el gestor de sesiones respondió «%1»</translation>
    </message>
    <message>
        <source>This computer will not let Tocsin switch it off (%1).

The daily shutdown stays switched on, but the computer will keep running until the administrator allows Tocsin to power it off.</source>
        <translation>Este ordenador no permite que Tocsin lo apague (%1).

El apagado diario sigue activado, pero el ordenador seguirá encendido hasta que el administrador permita a Tocsin apagarlo.</translation>
    </message>
</context>
<context>
    <name>ScheduleEdits</name>
    <message>
        <source>Please type a name for the schedule.</source>
        <translation>Escriba un nombre para el horario.</translation>
    </message>
    <message>
        <source>A schedule&apos;s name cannot hold a comma: tasks list their schedules separated by commas.</source>
        <translation>El nombre de un horario no puede llevar comas: las tareas enumeran sus horarios separados por comas.</translation>
    </message>
    <message>
        <source>There is already a schedule named &quot;%1&quot;.</source>
        <translation>Ya existe un horario llamado «%1».</translation>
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
        <translation>Mié</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>Jue</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>Vie</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>Sáb</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Week B:</source>
        <translation>Semana B:</translation>
    </message>
    <message>
        <source>Every week:</source>
        <translation>Cada semana:</translation>
    </message>
    <message>
        <source>%1, every week</source>
        <translation>%1, cada semana</translation>
    </message>
    <message>
        <source>%1, week B</source>
        <translation>%1, semana B</translation>
    </message>
    <message>
        <source>Two-week rotation</source>
        <translation>Rotación de dos semanas</translation>
    </message>
    <message>
        <source>A date in week A:</source>
        <translation>Una fecha de la semana A:</translation>
    </message>
    <message>
        <source>%1 (not a listed schedule)</source>
        <translation>%1 (horario no registrado)</translation>
    </message>
</context>
<context>
    <name>SchedulingHost</name>
    <message>
        <source>The computer could not be shut down: </source>
        <translation>No se pudo apagar el ordenador: </translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>The shutdown time has been set.</source>
        <translation>Se ha fijado la hora de apagado.</translation>
    </message>
    <message>
        <source>Add a date that does not require timing play</source>
        <translation>Añadir una fecha sin reproducción programada</translation>
    </message>
    <message>
        <source>Do you really want to add%1this date?</source>
        <translation>¿Seguro que desea añadir la fecha %1?</translation>
    </message>
</context>
<context>
    <name>StorageWarnings</name>
    <message>
        <source>Tocsin cannot write its log %1: %2.
The events are kept in memory (the last %3) and written to the log once it can be written again.</source>
        <translation>Tocsin no puede escribir su registro %1: %2.
Los sucesos se guardan en memoria (los últimos %3) y se escriben en el registro en cuanto se pueda.</translation>
    </message>
</context>
<context>
    <name>TaskCommands</name>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>¿Seguro que desea eliminarla?</translation>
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
        <translation>Salida:</translation>
    </message>
    <message>
        <source>Schedules:</source>
        <translation>Horarios:</translation>
    </message>
    <message>
        <source>Please fill in the name of the playback task.</source>
        <translation>Escriba el nombre de la tarea de reproducción.</translation>
    </message>
    <message>
        <source>A task named &quot;%1&quot; already exists. Please choose another name.</source>
        <translation>Ya existe una tarea llamada «%1». Elija otro nombre.</translation>
    </message>
    <message>
        <source>The volume must be a whole number from 0 to 65535.</source>
        <translation>El volumen debe ser un número entero de 0 a 65535.</translation>
    </message>
    <message>
        <source>The end time is not after the start time, so this task plays until its playlist ends or until the end time comes round the next day. Keep these times?</source>
        <translation>La hora de fin no es posterior a la de inicio, así que esta tarea suena hasta que termine su lista o hasta que llegue la hora de fin al día siguiente. ¿Mantener estas horas?</translation>
    </message>
    <message>
        <source>Add the network URL to the playlist (optional, please refer to the software&apos;s help here. Fill in the address first, then click the add button.</source>
        <translation>Añadir una dirección de red a la lista (opcional, consulte la ayuda del programa). Escriba primero la dirección y pulse «Añadir».</translation>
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
        <translation>Mié </translation>
    </message>
    <message>
        <source>Thu </source>
        <translation>Jue </translation>
    </message>
    <message>
        <source>Fri </source>
        <translation>Vie </translation>
    </message>
    <message>
        <source>Sat </source>
        <translation>Sáb </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Dom</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Todos los días</translation>
    </message>
    <message>
        <source>Specify a date</source>
        <translation>Fecha concreta</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>semanal</translation>
    </message>
    <message>
        <source>Date of play</source>
        <translation>Fecha de reproducción</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>Hora de inicio:</translation>
    </message>
    <message>
        <source>Select the volume when playing:</source>
        <translation>Volumen durante la reproducción:</translation>
    </message>
    <message>
        <source>Loop Playback</source>
        <translation>En bucle</translation>
    </message>
    <message>
        <source>Sequential play</source>
        <translation>En orden</translation>
    </message>
    <message>
        <source>Random Playback</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>Playlist content</source>
        <translation>Lista de temas</translation>
    </message>
    <message>
        <source>Add media file</source>
        <translation>Añadir archivo</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Escuchar</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>Dirección de red</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>Salida predeterminada</translation>
    </message>
    <message>
        <source>The playlist is empty. Add a media file or an address to preview it.</source>
        <translation>La lista está vacía. Añada un archivo o una dirección para escucharla.</translation>
    </message>
    <message>
        <source>A bell is playing on this output now. Preview again when it has ended, or choose another output.</source>
        <translation>Ahora suena un timbre en esta salida. Vuelva a escuchar cuando termine o elija otra salida.</translation>
    </message>
    <message>
        <source>Stop preview</source>
        <translation>Detener la escucha</translation>
    </message>
    <message>
        <source>The entry could not be played: %1</source>
        <translation>No se pudo reproducir la entrada: %1</translation>
    </message>
</context>
<context>
    <name>TaskTablePanel</name>
    <message>
        <source>The name of task</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de inicio</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>Hora de fin</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Plaback Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Playback Modes</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Sonar ahora</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>Horarios</translation>
    </message>
</context>
<context>
    <name>TodayExport</name>
    <message>
        <source>Default output</source>
        <translation>Salida predeterminada</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
</context>
<context>
    <name>TodaySchedule</name>
    <message>
        <source>Export the day</source>
        <translation>Exportar el día</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Archivos CSV (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TodayScheduleDialog</name>
    <message>
        <source>%1
%2 to %3, volume %4
%5: %6</source>
        <translation>%1
de %2 a %3, volumen %4
%5: %6</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>Día:</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>Día &amp;anterior</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>&amp;Hoy</translation>
    </message>
    <message>
        <source>T&amp;omorrow</source>
        <translation>&amp;Mañana</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>Día &amp;siguiente</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>Sonar ahora</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecha</translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation>Sonando</translation>
    </message>
    <message>
        <source>To come</source>
        <translation>Pendiente</translation>
    </message>
    <message>
        <source>Will not ring</source>
        <translation>No sonará</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Time line of the day</source>
        <translation>Cronología del día</translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>Horario de hoy</translation>
    </message>
    <message>
        <source>shutdown </source>
        <translation>apagado </translation>
    </message>
    <message>
        <source> (not today)</source>
        <translation> (hoy no)</translation>
    </message>
    <message>
        <source>Stop on %1</source>
        <translation>Detener en %1</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>Perdida</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>Imp&amp;rimir…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>E&amp;xportar…</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>Mostrar:</translation>
    </message>
    <message>
        <source>W&amp;hole day</source>
        <translation>Día &amp;completo</translation>
    </message>
    <message>
        <source>&amp;School hours 06:00–18:00</source>
        <translation>Horario &amp;escolar 06:00–18:00</translation>
    </message>
    <message>
        <source>Next t&amp;wo hours</source>
        <translation>Próximas &amp;dos horas</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1 (no disponible)</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Tocsin: a bell went wrong</source>
        <translation>Tocsin: un timbre ha fallado</translation>
    </message>
    <message>
        <source>Tocsin </source>
        <translation>Tocsin </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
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
        <translation>es un enlace simbólico a %1, fuera de la carpeta %2</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2
The previous contents of the file were kept.</source>
        <translation>No se pudo guardar «%1»: %2
Se conservó el contenido anterior del archivo.</translation>
    </message>
    <message>
        <source>the file could not be removed</source>
        <translation>no se pudo eliminar el archivo</translation>
    </message>
</context>
</TS>
