<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Free software under the GPL-3.0-or-later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocsin %1 (C) 2026 Tocsin team</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visit the Tocsin website</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddTaskDialog</name>
    <message>
        <source>Add new task of timed playback</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Name of Playback(Required, the name cannot be duplicated):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The default date of play is &apos;every day&apos;. Please select it according to the actual situation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>End time:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playback mode:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarPreviewDlg</name>
    <message>
        <source>(no name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out, since they have a time of day: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day schedule: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview of the calendar import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The calendar has %1 events with whole days. Choose what each becomes; nothing is saved before OK.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 of them lies wholly before today and starts as Skip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of them lie wholly before today and start as Skip.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Event</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Categories</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Selected events become:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, %1, becomes a holiday: no bell rings for the rest of the day.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today, %1, becomes a day of the schedule %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarSubscribeDlg</name>
    <message>
        <source>Subscribe to a calendar address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocsin fetches the calendar now, at every start and once a day, and keeps its holidays current. Dates you entered yourself are never taken out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New events become:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter an http, https or webcal address, such as https://example.org/holidays.ics.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CalendarSubscriber</name>
    <message>
        <source>The calendar at %1 cannot be used: %2. Nothing was subscribed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subscribed to %1: %2 dates added. Tocsin fetches it again at every start and once a day.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ClockSyncWatch</name>
    <message>
        <source>The clock has not been synchronised for an hour: bells may ring at the wrong time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Displays all playback tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show today&apos;s playback task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays weekly scheduled playback tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays scheduled tasks for this month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add timing playing task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete timed playback task: select a row when deleting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try tocsin --help.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataFolderCheck</name>
    <message>
        <source>Tocsin cannot save files in its data folder %1: new tasks, holidays and settings will not be kept.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: it is not a regular file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayHeading</name>
    <message>
        <source>Mondays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of week B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1–%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2 — %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: %1, nothing rings today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: %1, nothing rings that day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: no task is due today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: no task is due that day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayPlan</name>
    <message>
        <source>its playlist played through by %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stopped by the user at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ended at the end second %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>started at %1 by %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; failed: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, but its playlist file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, but its playlist is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, playing now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is a holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>today is a holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 box is ticked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its start and end both lie in the hour the clocks skip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot;, in an earlier slot, starts at the same second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its start %1 lies in the hour the clocks skip; it starts at %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its start second passed and today&apos;s log has no start of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its playlist file is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its playlist is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DaySchedulesDialog</name>
    <message>
        <source>Day schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dated entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A date&apos;s entry beats the week. Where entries overlap, the one covering fewer days wins; of equal ones, the later in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Month</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and keeps its name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and cannot be deleted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is used by %2 task(s) and %3 weekday or dated entry(s). Delete it anyway? Its tasks then ring on Normal days (unless they belong to another schedule too), its weekdays run Normal and its dated entries are removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The range ends before it starts: %1 comes before %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose the entry to change in the list first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 runs %2, by the entry selected in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No entry covers %1 (it runs %2). Choose a schedule and press &quot;Add date&quot; to give it one.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DayTimelineWidget</name>
    <message>
        <source>%1, %2 to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default output</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DigitClockWidget</name>
    <message>
        <source>Date and time</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EarlierData</name>
    <message>
        <source>Tocsin could not copy the tasks and settings of an earlier version from %1 to its data folder %2 (%3). They are still in %1; Tocsin starts without them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocsin now keeps its tasks and settings in %1. The files of an earlier version were copied there from %2 (they are still there, but are no longer used): %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>%1 could not be played (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its playlist %1 is missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its playlist %1 is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the volume was not set: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed at %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed at %1: &quot;%2&quot;: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>How to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The help pages were not found: help/index.html is missing beside the program.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HolidayCalendar</name>
    <message>
        <source>the event &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the event %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has no start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 has a date that does not exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lasts longer than 366 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which a whole-day event cannot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the repetition rule of %1 repeats too often to be a holiday</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the repetition rule of %1 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too complex to read within 5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is too complex to read within 5 seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the %1 of %2 cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>start date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>end date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repetition rule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>extra dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>excluded dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>replaced occurrence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not an iCalendar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds too many days to be a calendar of holidays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it is too large to be a calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HttpFetch</name>
    <message>
        <source>the answer is too large to be a calendar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LeftOut</name>
    <message>
        <source>it holds %1 more dates than its quantity of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>holidays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, and those were not read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: saving would lose them</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only the first %1 of its %2 %3 were read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>it holds %1 %3 and only the first %2 were read: saving would lose the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocsin did not read all of %1: %2. Until the file is mended, changes to it are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>entries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tasks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the table may hold at most %1 tasks</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>no mixer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(%1 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added 1 date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 1 was already listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 were already listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; 1 day goes to a day schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 days go to day schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; 1 event with a time of day was not a holiday and was left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; %1 events with a time of day were not holidays and were left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import holidays from a calendar file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the calendar…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The holiday list would hold more than %1 dates. No holiday was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2. No holiday was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The shutdown time has been set.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a date that does not require timing play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to add%1this date?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Subscribe to a calendar address…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day schedules…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup(&amp;B)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   website:  </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a play task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Week..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Month..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Home page</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar(&amp;S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup timing playback task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import the timed playback task</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import holidays from a calendar file…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About(&amp;A)...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ManagedMode</name>
    <message>
        <source>This bell computer&apos;s schedule is managed centrally</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MediaFilters</name>
    <message>
        <source>Media file(ALL TYPE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		Mp3 File(*.mp3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		VOB File(*.VOB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		RM  File(*.rm) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		Mp4 File(*.mp4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		SWF File(*.swf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		MIDI File(*.midi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		MOV File(*.mov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		DVD File(*.dvd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		MPEG File(*.mpeg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		Asf File(*.asf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		Wma File(*.wma)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		Video File(*.dat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		Wave File(*.wav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		AVI File(*.avi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		Movie File(*.mov)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		Media File(*.wmv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		Mid File(*.mid;*,rmi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>		All File(*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>Play / pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PowerOffCheck</name>
    <message>
        <source>the login manager did not answer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the login manager answered &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This computer will not let Tocsin switch it off (%1).

The daily shutdown stays switched on, but the computer will keep running until the administrator allows Tocsin to power it off.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleEdits</name>
    <message>
        <source>Please type a name for the schedule.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A schedule&apos;s name cannot hold a comma: tasks list their schedules separated by commas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is already a schedule named &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScheduleWeekBox</name>
    <message>
        <source>Mon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Thu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fri</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Week B:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every week:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, every week</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, week B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two-week rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A date in week A:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SchedulingHost</name>
    <message>
        <source>The computer could not be shut down: </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TaskDialog</name>
    <message>
        <source>(%1 %)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Schedules:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please fill in the name of the playback task.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A task named &quot;%1&quot; already exists. Please choose another name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The volume must be a whole number from 0 to 65535.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The end time is not after the start time, so this task plays until its playlist ends or until the end time comes round the next day. Keep these times?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodayScheduleDialog</name>
    <message>
        <source>%1
%2 to %3, volume %4
%5: %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>T&amp;omorrow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Tocsin: a bell went wrong</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tocsin </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1 (%2 %)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>it is a symbolic link to %1, outside the folder %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2
The previous contents of the file were kept.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
