<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Free software under the GPL-3.0-or-later</source>
        <translation>自由软件，采用 GPL-3.0-or-later 许可</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Tocsin %1 (C) 2026 Tocsin team</source>
        <translation>Tocsin %1 (C) 2026 Tocsin 团队</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Web site: </source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Visit the Tocsin website</source>
        <translation>访问 Tocsin 网站</translation>
    </message>
</context>
<context>
    <name>AddTaskDialog</name>
    <message>
        <source>Add new task of timed playback</source>
        <translation>添加定时播放任务</translation>
    </message>
    <message>
        <source>The Name of Playback(Required, the name cannot be duplicated):</source>
        <translation>播放名称（必填，名称不能重复）：</translation>
    </message>
    <message>
        <source>The default date of play is &apos;every day&apos;. Please select it according to the actual situation</source>
        <translation>默认播放日期为“每天”，请根据实际情况选择</translation>
    </message>
    <message>
        <source>Playback time</source>
        <translation>播放时间</translation>
    </message>
    <message>
        <source>End time:</source>
        <translation>结束时间：</translation>
    </message>
    <message>
        <source>Playback mode:</source>
        <translation>播放模式：</translation>
    </message>
</context>
<context>
    <name>Application</name>
    <message>
        <source>Timed playback</source>
        <translation>定时播放</translation>
    </message>
</context>
<context>
    <name>Backup</name>
    <message>
        <source>Which directory do you want to back up the timed playback task to? , please choose</source>
        <translation>要将定时播放任务备份到哪个目录？请选择</translation>
    </message>
    <message>
        <source>Please select the directory with scheduled playing task storage</source>
        <translation>请选择存放定时播放任务的目录</translation>
    </message>
    <message>
        <source>The scheduled playback task has been backed up</source>
        <translation>定时播放任务已备份</translation>
    </message>
    <message>
        <source>it is a symbolic link</source>
        <translation>它是符号链接</translation>
    </message>
    <message>
        <source>its copy would go through a symbolic link</source>
        <translation>其副本会经过符号链接</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>它不是普通文件</translation>
    </message>
    <message>
        <source>%1 is incomplete. These files could not be copied:</source>
        <translation>%1不完整。以下文件无法复制：</translation>
    </message>
    <message>
        <source>The backup</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>The import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>The timed playback task has been imported.</source>
        <translation>定时播放任务已导入。</translation>
    </message>
</context>
<context>
    <name>CalendarPreviewDialog</name>
    <message>
        <source>(no name)</source>
        <translation>（无名称）</translation>
    </message>
    <message>
        <source>Left out, since they have a time of day: %1</source>
        <translation>因带有具体时间而略过：%1</translation>
    </message>
    <message>
        <source> and %1 more</source>
        <translation> 以及另外 %1 个</translation>
    </message>
    <message>
        <source>Holiday</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>Day schedule: %1</source>
        <translation>日程：%1</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>跳过</translation>
    </message>
    <message>
        <source>Preview of the calendar import</source>
        <translation>日历导入预览</translation>
    </message>
    <message>
        <source>The calendar has %1 events with whole days. Choose what each becomes; nothing is saved before OK.</source>
        <translation>该日历有 %1 个全天事件。请为每个事件选择处理方式；点击“确定”之前不会保存任何内容。</translation>
    </message>
    <message>
        <source>1 of them lies wholly before today and starts as Skip.</source>
        <translation>其中 1 个完全早于今天，初始为“跳过”。</translation>
    </message>
    <message>
        <source>%1 of them lie wholly before today and start as Skip.</source>
        <translation>其中 %1 个完全早于今天，初始为“跳过”。</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>所有类别</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>筛选(&amp;F)：</translation>
    </message>
    <message>
        <source>C&amp;ategory:</source>
        <translation>类别(&amp;A)：</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>事件</translation>
    </message>
    <message>
        <source>First day</source>
        <translation>首日</translation>
    </message>
    <message>
        <source>Last day</source>
        <translation>末日</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>天数</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>Becomes</source>
        <translation>处理为</translation>
    </message>
    <message>
        <source>&amp;Selected events become:</source>
        <translation>所选事件处理为(&amp;S)：</translation>
    </message>
    <message>
        <source>Today, %1, becomes a holiday: no bell rings for the rest of the day.</source>
        <translation>今天（%1）将成为假日：今天余下时间不再响铃。</translation>
    </message>
    <message>
        <source>Today, %1, becomes a day of the schedule %2.</source>
        <translation>今天（%1）将按日程 %2 执行。</translation>
    </message>
</context>
<context>
    <name>CalendarSubscribeDialog</name>
    <message>
        <source>Subscribe to a calendar address</source>
        <translation>订阅日历地址</translation>
    </message>
    <message>
        <source>Tocsin fetches the calendar now, at every start and once a day, and keeps its holidays current. Dates you entered yourself are never taken out.</source>
        <translation>Tocsin 现在、每次启动时以及每天一次获取该日历，并保持其假日为最新。您自己输入的日期永远不会被移除。</translation>
    </message>
    <message>
        <source>&amp;Address:</source>
        <translation>地址(&amp;A)：</translation>
    </message>
    <message>
        <source>&amp;New events become:</source>
        <translation>新事件处理为(&amp;N)：</translation>
    </message>
    <message>
        <source>Enter an http, https or webcal address, such as https://example.org/holidays.ics.</source>
        <translation>请输入 http、https 或 webcal 地址，例如 https://example.org/holidays.ics。</translation>
    </message>
</context>
<context>
    <name>CalendarSubscriber</name>
    <message>
        <source>The calendar at %1 cannot be used: %2. Nothing was subscribed.</source>
        <translation>无法使用位于 %1 的日历：%2。未订阅任何内容。</translation>
    </message>
    <message>
        <source>Subscribed to %1: %2 dates added. Tocsin fetches it again at every start and once a day.</source>
        <translation>已订阅 %1：添加了 %2 个日期。Tocsin 会在每次启动时以及每天一次重新获取。</translation>
    </message>
</context>
<context>
    <name>ClockSyncWatch</name>
    <message>
        <source>The clock has not been synchronised for an hour: bells may ring at the wrong time</source>
        <translation>时钟已有一小时未同步：铃声可能在错误的时间响起</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>Displays all playback tasks</source>
        <translation>显示所有播放任务</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Show today&apos;s playback task</source>
        <translation>显示今天的播放任务</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>Displays weekly scheduled playback tasks</source>
        <translation>显示本周的播放任务</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>Displays scheduled tasks for this month</source>
        <translation>显示本月的任务</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>Add timing playing task</source>
        <translation>添加定时播放任务</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>HomePage</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying</source>
        <translation>修改定时播放任务：修改时请选中一行</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete timed playback task: select a row when deleting</source>
        <translation>删除定时播放任务：删除时请选中一行</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Try tocsin --help.</source>
        <translation>请尝试 tocsin --help。</translation>
    </message>
</context>
<context>
    <name>DataFolderCheck</name>
    <message>
        <source>Tocsin cannot save files in its data folder %1: new tasks, holidays and settings will not be kept.</source>
        <translation>Tocsin 无法在其数据文件夹 %1 中保存文件：新的任务、假日和设置将不会被保留。</translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: it is not a regular file.</source>
        <translation>Tocsin 无法读取 %1：它不是普通文件。</translation>
    </message>
    <message>
        <source>Tocsin cannot read %1: %2.</source>
        <translation>Tocsin 无法读取 %1：%2。</translation>
    </message>
</context>
<context>
    <name>DataReload</name>
    <message>
        <source>%1 was changed by another program, but Tocsin could not read all of it: %2.
Tocsin goes on with what it had read before; until the file is mended, changes to it are not saved.</source>
        <translation>%1 已被其他程序更改，但 Tocsin 未能完整读取：%2。
Tocsin 将继续使用之前读取的内容；在修复该文件之前，对它的更改不会被保存。</translation>
    </message>
</context>
<context>
    <name>DayHeading</name>
    <message>
        <source>Mondays</source>
        <translation>每周一</translation>
    </message>
    <message>
        <source>Tuesdays</source>
        <translation>每周二</translation>
    </message>
    <message>
        <source>Wednesdays</source>
        <translation>每周三</translation>
    </message>
    <message>
        <source>Thursdays</source>
        <translation>每周四</translation>
    </message>
    <message>
        <source>Fridays</source>
        <translation>每周五</translation>
    </message>
    <message>
        <source>Saturdays</source>
        <translation>每周六</translation>
    </message>
    <message>
        <source>Sundays</source>
        <translation>每周日</translation>
    </message>
    <message>
        <source>%1 of week B</source>
        <translation>B 周的%1</translation>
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
        <translation>（%1）</translation>
    </message>
    <message>
        <source>: %1, nothing rings today</source>
        <translation>：%1，今天不响铃</translation>
    </message>
    <message>
        <source>: %1, nothing rings that day</source>
        <translation>：%1，当天不响铃</translation>
    </message>
    <message>
        <source>: no task is due today</source>
        <translation>：今天没有任务</translation>
    </message>
    <message>
        <source>: no task is due that day</source>
        <translation>：当天没有任务</translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>今天：%1</translation>
    </message>
    <message>
        <source>%1 done</source>
        <translation>%1 个已完成</translation>
    </message>
    <message>
        <source>%1 playing now</source>
        <translation>%1 个正在播放</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 个失败</translation>
    </message>
    <message>
        <source>%1 missed</source>
        <translation>%1 个错过</translation>
    </message>
    <message>
        <source>%1 will not ring</source>
        <translation>%1 个不会响铃</translation>
    </message>
    <message>
        <source>%1 to come</source>
        <translation>%1 个待播放</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>%1: no bells</source>
        <translation>%1：无响铃</translation>
    </message>
    <message>
        <source>%1: 1 bell — %2</source>
        <translation>%1：1 次响铃 — %2</translation>
    </message>
    <message>
        <source>, </source>
        <translation>，</translation>
    </message>
    <message>
        <source>%1: %2 bells — %3</source>
        <translation>%1：%2 次响铃 — %3</translation>
    </message>
</context>
<context>
    <name>DayPlan</name>
    <message>
        <source>its playlist played through by %1</source>
        <translation>播放列表已于 %1 播放完毕</translation>
    </message>
    <message>
        <source>stopped by the user at %1</source>
        <translation>已于 %1 被用户停止</translation>
    </message>
    <message>
        <source>; failed: </source>
        <translation>；失败：</translation>
    </message>
    <message>
        <source>, but its playlist file is missing</source>
        <translation>，但其播放列表文件缺失</translation>
    </message>
    <message>
        <source>, but its playlist is empty</source>
        <translation>，但其播放列表为空</translation>
    </message>
    <message>
        <source>, playing now</source>
        <translation>，正在播放</translation>
    </message>
    <message>
        <source>it is a holiday</source>
        <translation>当天是假日</translation>
    </message>
    <message>
        <source>today is a holiday</source>
        <translation>今天是假日</translation>
    </message>
    <message>
        <source>the %1 box is ticked</source>
        <translation>已勾选“%1”</translation>
    </message>
    <message>
        <source>its start and end both lie in the hour the clocks skip</source>
        <translation>其开始和结束都位于时钟跳过的那一小时内</translation>
    </message>
    <message>
        <source>its start %1 lies in the hour the clocks skip; it starts at %2</source>
        <translation>其开始时间 %1 位于时钟跳过的那一小时内；将于 %2 开始</translation>
    </message>
    <message>
        <source>its playlist file is missing</source>
        <translation>其播放列表文件缺失</translation>
    </message>
    <message>
        <source>its playlist is empty</source>
        <translation>其播放列表为空</translation>
    </message>
    <message>
        <source>starts at %1</source>
        <translation>于 %1 开始</translation>
    </message>
    <message>
        <source>Next: %1 %2</source>
        <translation>下一个：%1 %2</translation>
    </message>
    <message>
        <source>ended at its end time %1</source>
        <translation>已于结束时间 %1 结束</translation>
    </message>
    <message>
        <source>on time</source>
        <translation>准时</translation>
    </message>
    <message>
        <source>late, as the computer caught up after a pause</source>
        <translation>延迟，计算机在暂停后补执行</translation>
    </message>
    <message>
        <source>after a restart</source>
        <translation>重启后</translation>
    </message>
    <message>
        <source>on request</source>
        <translation>应请求</translation>
    </message>
    <message>
        <source>started at %1, %2</source>
        <translation>于 %1 启动，%2</translation>
    </message>
    <message>
        <source>it was added or changed after %1</source>
        <translation>它是在 %1 之后添加或修改的</translation>
    </message>
    <message>
        <source>the computer&apos;s clock jumped over %1</source>
        <translation>计算机时钟跳过了 %1</translation>
    </message>
    <message>
        <source>Tocsin was not running at %1</source>
        <translation>%1 时 Tocsin 未在运行</translation>
    </message>
    <message>
        <source>&quot;%1&quot;, listed earlier, starts at the same second</source>
        <translation>列表中更靠前的“%1”在同一秒开始</translation>
    </message>
    <message>
        <source>output %1 is not available</source>
        <translation>输出 %1 不可用</translation>
    </message>
</context>
<context>
    <name>DaySchedulesDialog</name>
    <message>
        <source>Day schedules</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>日程</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>名称(&amp;N)：</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Dated entries</source>
        <translation>按日期的条目</translation>
    </message>
    <message>
        <source>A date&apos;s entry beats the week. Where entries overlap, the one covering fewer days wins; of equal ones, the later in the list.</source>
        <translation>日期条目优先于每周设置。条目重叠时，覆盖天数较少的优先；天数相同时，以列表中靠后的为准。</translation>
    </message>
    <message>
        <source>&amp;From:</source>
        <translation>从(&amp;F)：</translation>
    </message>
    <message>
        <source>&amp;to:</source>
        <translation>到(&amp;T)：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
    <message>
        <source>&amp;Schedule:</source>
        <translation>日程(&amp;S)：</translation>
    </message>
    <message>
        <source>Add date</source>
        <translation>添加日期</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>更改</translation>
    </message>
    <message>
        <source>Delete date</source>
        <translation>删除日期</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and keeps its name.</source>
        <translation>“Normal”为内置日程，名称不可更改。</translation>
    </message>
    <message>
        <source>&quot;Normal&quot; is built in and cannot be deleted.</source>
        <translation>“Normal”为内置日程，不能删除。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is used by %2 task(s) and %3 weekday or dated entry(s). Delete it anyway? Its tasks then ring on Normal days (unless they belong to another schedule too), its weekdays run Normal and its dated entries are removed.</source>
        <translation>“%1”被 %2 个任务以及 %3 个星期或日期条目使用。仍要删除吗？删除后其任务将在 Normal 日响铃（除非它们也属于其他日程），其星期改为 Normal，其日期条目将被移除。</translation>
    </message>
    <message>
        <source>Delete schedule</source>
        <translation>删除日程</translation>
    </message>
    <message>
        <source>The range ends before it starts: %1 comes before %2.</source>
        <translation>范围的结束早于开始：%1 在 %2 之前。</translation>
    </message>
    <message>
        <source>Choose the entry to change in the list first.</source>
        <translation>请先在列表中选择要更改的条目。</translation>
    </message>
    <message>
        <source>%1 runs %2, by the entry selected in the list.</source>
        <translation>根据列表中选中的条目，%1 执行 %2。</translation>
    </message>
    <message>
        <source>No entry covers %1 (it runs %2). Choose a schedule and press &quot;Add date&quot; to give it one.</source>
        <translation>没有条目覆盖 %1（当天执行 %2）。请选择一个日程并点击“添加日期”为其添加条目。</translation>
    </message>
</context>
<context>
    <name>DayTimelineWidget</name>
    <message>
        <source>%1, %2 to %3</source>
        <translation>%1，%2 至 %3</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>默认输出</translation>
    </message>
</context>
<context>
    <name>DigitClockWidget</name>
    <message>
        <source>Date and time</source>
        <translation>日期和时间</translation>
    </message>
</context>
<context>
    <name>EarlierData</name>
    <message>
        <source>Tocsin could not copy the tasks and settings of an earlier version from %1 to its data folder %2 (%3). They are still in %1; Tocsin starts without them.</source>
        <translation>Tocsin 无法将旧版本的任务和设置从 %1 复制到其数据文件夹 %2（%3）。它们仍在 %1 中；Tocsin 将在没有它们的情况下启动。</translation>
    </message>
    <message>
        <source>Tocsin now keeps its tasks and settings in %1. The files of an earlier version were copied there from %2 (they are still there, but are no longer used): %3.</source>
        <translation>Tocsin 现在将任务和设置保存在 %1 中。旧版本的文件已从 %2 复制到此处（原文件仍在，但不再使用）：%3。</translation>
    </message>
</context>
<context>
    <name>Editing</name>
    <message>
        <source>The task &quot;%1&quot; is no longer stored as it was shown: song.ini was changed by another program meanwhile. Nothing was changed; the table now shows the tasks as stored.</source>
        <translation>任务“%1”已不再按显示的样子保存：song.ini 在此期间被其他程序更改。未做任何更改；表格现在显示已保存的任务。</translation>
    </message>
    <message>
        <source>The task &quot;%1&quot; is no longer stored as it was shown: song.ini was changed by another program meanwhile. Nothing was deleted; the table now shows the tasks as stored.</source>
        <translation>任务“%1”已不再按显示的样子保存：song.ini 在此期间被其他程序更改。未删除任何内容；表格现在显示已保存的任务。</translation>
    </message>
</context>
<context>
    <name>FailureNotice</name>
    <message>
        <source>%1 could not be played (%2)</source>
        <translation>无法播放 %1（%2）</translation>
    </message>
    <message>
        <source>its playlist %1 is missing</source>
        <translation>其播放列表 %1 缺失</translation>
    </message>
    <message>
        <source>its playlist %1 is empty</source>
        <translation>其播放列表 %1 为空</translation>
    </message>
    <message>
        <source>the volume was not set: %1</source>
        <translation>未能设置音量：%1</translation>
    </message>
    <message>
        <source>Failed at %1: %2</source>
        <translation>%1 失败：%2</translation>
    </message>
    <message>
        <source>Failed at %1: &quot;%2&quot;: %3</source>
        <translation>%1 失败：“%2”：%3</translation>
    </message>
</context>
<context>
    <name>FormLayout</name>
    <message>
        <source>Playback tasks</source>
        <translation>播放任务</translation>
    </message>
    <message>
        <source>Shutdown time</source>
        <translation>关机时间</translation>
    </message>
    <message>
        <source>Click the title bar of table to sort</source>
        <translation>单击表头可排序</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Today&apos;s task</source>
        <translation>今日任务</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>本周</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>本月</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Timed Playback Setting:</source>
        <translation>定时播放设置：</translation>
    </message>
    <message>
        <source>Not Play Back on the Following Dates</source>
        <translation>以下日期不播放</translation>
    </message>
    <message>
        <source>Within a Week</source>
        <translation>一周内</translation>
    </message>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Within a Year</source>
        <translation>一年内</translation>
    </message>
    <message>
        <source>calendar</source>
        <translation>日历</translation>
    </message>
    <message>
        <source>Stop the Currently Playing</source>
        <translation>停止当前播放</translation>
    </message>
    <message>
        <source>Current playback task:</source>
        <translation>当前播放任务：</translation>
    </message>
    <message>
        <source>Playlist content</source>
        <translation>播放列表内容</translation>
    </message>
    <message>
        <source>Play mode:</source>
        <translation>播放模式：</translation>
    </message>
    <message>
        <source>Sequential</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>循环</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>System Volume</source>
        <translation>系统音量</translation>
    </message>
    <message>
        <source>Open regular shutdown</source>
        <translation>开启定时关机</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>When playing video, full screen</source>
        <translation>播放视频时全屏</translation>
    </message>
    <message>
        <source>Use the volume of the Settings</source>
        <translation>使用设置中的音量</translation>
    </message>
    <message>
        <source> Add timing playing task.</source>
        <translation> 添加定时播放任务。</translation>
    </message>
    <message>
        <source>Modify the timed playback task: select a row when modifying.</source>
        <translation>修改定时播放任务：修改时请选中一行。</translation>
    </message>
    <message>
        <source> Delete timed playback task: select a row when deleting.</source>
        <translation> 删除定时播放任务：删除时请选中一行。</translation>
    </message>
    <message>
        <source>List today&apos;s scheduled playback tasks</source>
        <translation>列出今天的播放任务</translation>
    </message>
    <message>
        <source> List scheduled playback tasks for the week</source>
        <translation> 列出本周的播放任务</translation>
    </message>
    <message>
        <source>List scheduled playback tasks for the month</source>
        <translation>列出本月的播放任务</translation>
    </message>
    <message>
        <source>List all scheduled playback tasks</source>
        <translation>列出所有播放任务</translation>
    </message>
    <message>
        <source>Add: click on the calendar, select a date, click &apos;add&apos; button</source>
        <translation>添加：在日历中选择日期，然后单击“添加”按钮</translation>
    </message>
    <message>
        <source>Delete: choose a date on the left, click &apos;Delete&apos; button</source>
        <translation>删除：在左侧选择日期，然后单击“删除”按钮</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>How to use</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>The help pages were not found: help/index.html is missing beside the program.</source>
        <translation>找不到帮助页面：程序旁缺少 help/index.html。</translation>
    </message>
</context>
<context>
    <name>HolidayCalendar</name>
    <message>
        <source>the event &quot;%1&quot;</source>
        <translation>事件“%1”</translation>
    </message>
    <message>
        <source>the event %1</source>
        <translation>事件 %1</translation>
    </message>
    <message>
        <source>an event without a name</source>
        <translation>一个无名称的事件</translation>
    </message>
    <message>
        <source>%1 has no start date</source>
        <translation>%1 没有开始日期</translation>
    </message>
    <message>
        <source>%1 has a date that does not exist</source>
        <translation>%1 含有不存在的日期</translation>
    </message>
    <message>
        <source>%1 lasts longer than 366 days</source>
        <translation>%1 持续超过 366 天</translation>
    </message>
    <message>
        <source>%1 repeats more often than once a day, which a whole-day event cannot</source>
        <translation>%1 的重复频率高于每天一次，而全天事件不能这样重复</translation>
    </message>
    <message>
        <source>the repetition rule of %1 repeats too often to be a holiday</source>
        <translation>%1 的重复规则重复过于频繁，不能作为假日</translation>
    </message>
    <message>
        <source>the repetition rule of %1 cannot be read</source>
        <translation>无法读取 %1 的重复规则</translation>
    </message>
    <message>
        <source>it is too complex to read within 5 seconds</source>
        <translation>它过于复杂，无法在 5 秒内读取</translation>
    </message>
    <message>
        <source>%1 is too complex to read within 5 seconds</source>
        <translation>%1 过于复杂，无法在 5 秒内读取</translation>
    </message>
    <message>
        <source>the %1 of %2 cannot be read</source>
        <translation>无法读取 %2 的%1</translation>
    </message>
    <message>
        <source>start date</source>
        <translation>开始日期</translation>
    </message>
    <message>
        <source>end date</source>
        <translation>结束日期</translation>
    </message>
    <message>
        <source>length</source>
        <translation>时长</translation>
    </message>
    <message>
        <source>repetition rule</source>
        <translation>重复规则</translation>
    </message>
    <message>
        <source>extra dates</source>
        <translation>附加日期</translation>
    </message>
    <message>
        <source>excluded dates</source>
        <translation>排除日期</translation>
    </message>
    <message>
        <source>replaced occurrence</source>
        <translation>被替换的事件实例</translation>
    </message>
    <message>
        <source>status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>it is not an iCalendar file</source>
        <translation>它不是 iCalendar 文件</translation>
    </message>
    <message>
        <source>it holds too many days to be a calendar of holidays</source>
        <translation>其中天数过多，不能作为假日日历</translation>
    </message>
    <message>
        <source>it is not a file</source>
        <translation>它不是文件</translation>
    </message>
    <message>
        <source>it is too large to be a calendar</source>
        <translation>它太大，不可能是日历</translation>
    </message>
    <message>
        <source>it cannot be read (%1)</source>
        <translation>无法读取（%1）</translation>
    </message>
</context>
<context>
    <name>HolidayImport</name>
    <message>
        <source>Added 1 date</source>
        <translation>已添加 1 个日期</translation>
    </message>
    <message>
        <source>Added %1 dates</source>
        <translation>已添加 %1 个日期</translation>
    </message>
    <message>
        <source>, 1 was already listed</source>
        <translation>，1 个已在列表中</translation>
    </message>
    <message>
        <source>, %1 were already listed</source>
        <translation>，%1 个已在列表中</translation>
    </message>
    <message>
        <source>; 1 day goes to a day schedule</source>
        <translation>；1 天归入日程</translation>
    </message>
    <message>
        <source>; %1 days go to day schedules</source>
        <translation>；%1 天归入日程</translation>
    </message>
    <message>
        <source>; 1 event with a time of day was not a holiday and was left out</source>
        <translation>；1 个带具体时间的事件不是假日，已略过</translation>
    </message>
    <message>
        <source>; %1 events with a time of day were not holidays and were left out</source>
        <translation>；%1 个带具体时间的事件不是假日，已略过</translation>
    </message>
    <message>
        <source>Import holidays from a calendar file</source>
        <translation>从日历文件导入假日</translation>
    </message>
    <message>
        <source>iCalendar files (*.ics)</source>
        <translation>iCalendar 文件 (*.ics)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
    <message>
        <source>Reading the calendar…</source>
        <translation>正在读取日历…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>The holiday list would hold more than %1 dates. No holiday was added.</source>
        <translation>假日列表将超过 %1 个日期。未添加任何假日。</translation>
    </message>
    <message>
        <source>%1 cannot be imported: %2. No holiday was added.</source>
        <translation>无法导入 %1：%2。未添加任何假日。</translation>
    </message>
</context>
<context>
    <name>HttpFetch</name>
    <message>
        <source>the answer is too large to be a calendar</source>
        <translation>响应太大，不可能是日历</translation>
    </message>
    <message>
        <source>the server did not answer in time</source>
        <translation>服务器未及时响应</translation>
    </message>
    <message>
        <source>the server answered %1 %2</source>
        <translation>服务器返回 %1 %2</translation>
    </message>
</context>
<context>
    <name>LeftOut</name>
    <message>
        <source>it holds %1 more dates than its quantity of %2</source>
        <translation>其中的日期比其数量 %2 多出 %1 个</translation>
    </message>
    <message>
        <source>holidays</source>
        <translation>假日</translation>
    </message>
    <message>
        <source>, and those were not read</source>
        <translation>，这些未被读取</translation>
    </message>
    <message>
        <source>: saving would lose them</source>
        <translation>：保存会丢失它们</translation>
    </message>
    <message>
        <source>only the first %1 of its %2 %3 were read</source>
        <translation>其 %2 个%3中仅读取了前 %1 个</translation>
    </message>
    <message>
        <source>it holds %1 %3 and only the first %2 were read: saving would lose the others</source>
        <translation>其中有 %1 个%3，仅读取了前 %2 个：保存会丢失其余部分</translation>
    </message>
    <message>
        <source>Tocsin did not read all of %1: %2. Until the file is mended, changes to it are not saved.</source>
        <translation>Tocsin 未能完整读取 %1：%2。在修复该文件之前，对它的更改不会被保存。</translation>
    </message>
    <message>
        <source>entries</source>
        <translation>条目</translation>
    </message>
    <message>
        <source>tasks</source>
        <translation>任务</translation>
    </message>
    <message>
        <source>the table may hold at most %1 tasks</source>
        <translation>该表最多可容纳 %1 个任务</translation>
    </message>
</context>
<context>
    <name>LinkLabel</name>
    <message>
        <source>The operating system is out
of memory or resources.</source>
        <translation>操作系统内存
或资源不足。</translation>
    </message>
    <message>
        <source>The specified file was not found.</source>
        <translation>找不到指定的文件。</translation>
    </message>
    <message>
        <source>The specified path was not found.</source>
        <translation>找不到指定的路径。</translation>
    </message>
    <message>
        <source>The operating system denied
access to the specified file.</source>
        <translation>操作系统拒绝
访问指定的文件。</translation>
    </message>
    <message>
        <source>There was not enough memory to complete the operation.</source>
        <translation>内存不足，无法完成操作。</translation>
    </message>
    <message>
        <source>The .EXE file is invalid
(non-Win32 .EXE or error in .EXE image).</source>
        <translation>.EXE 文件无效
（非 Win32 .EXE 或 .EXE 映像有误）。</translation>
    </message>
    <message>
        <source>A sharing violation occurred. </source>
        <translation>发生共享冲突。</translation>
    </message>
    <message>
        <source>The filename association is
incomplete or invalid.</source>
        <translation>文件关联
不完整或无效。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because the request timed out.</source>
        <translation>DDE 事务无法
完成，因为请求超时。</translation>
    </message>
    <message>
        <source>The DDE transaction failed.</source>
        <translation>DDE 事务失败。</translation>
    </message>
    <message>
        <source>The DDE transaction could not
be completed because other DDE transactions
were being processed.</source>
        <translation>DDE 事务无法
完成，因为正在处理
其他 DDE 事务。</translation>
    </message>
    <message>
        <source>There is no application associated
with the given filename extension.</source>
        <translation>没有与给定文件扩展名
关联的应用程序。</translation>
    </message>
    <message>
        <source>The specified dynamic-link library was not found.</source>
        <translation>找不到指定的动态链接库。</translation>
    </message>
    <message>
        <source>Unknown Error (%1) occurred.</source>
        <translation>发生未知错误（%1）。</translation>
    </message>
    <message>
        <source>Unable to open hyperlink:

</source>
        <translation>无法打开超链接：

</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Welcome to use Tocsin,web site: </source>
        <translation>欢迎使用 Tocsin，网站：</translation>
    </message>
    <message>
        <source>Click the task to ring in the table first.</source>
        <translation>请先在表格中单击要响铃的任务。</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Subscribe to a calendar address…</source>
        <translation>订阅日历地址…</translation>
    </message>
    <message>
        <source>Day schedules…</source>
        <translation>日程…</translation>
    </message>
    <message>
        <source>Operation(&amp;O)</source>
        <translation>操作(&amp;O)</translation>
    </message>
    <message>
        <source>Backup(&amp;B)</source>
        <translation>备份(&amp;B)</translation>
    </message>
    <message>
        <source>   website:  </source>
        <translation>   网站：  </translation>
    </message>
    <message>
        <source>Add a play task</source>
        <translation>添加播放任务</translation>
    </message>
    <message>
        <source>Modify..</source>
        <translation>修改...</translation>
    </message>
    <message>
        <source>Delete..</source>
        <translation>删除...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>今天</translation>
    </message>
    <message>
        <source>This Week..</source>
        <translation>本周...</translation>
    </message>
    <message>
        <source>This Month..</source>
        <translation>本月...</translation>
    </message>
    <message>
        <source>All..</source>
        <translation>全部...</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>电子邮件</translation>
    </message>
    <message>
        <source>Home page</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>Exit(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Toolbar(&amp;T)</source>
        <translation>工具栏(&amp;T)</translation>
    </message>
    <message>
        <source>Status bar(&amp;S)</source>
        <translation>状态栏(&amp;S)</translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>今日安排</translation>
    </message>
    <message>
        <source>Backup timing playback task</source>
        <translation>备份定时播放任务</translation>
    </message>
    <message>
        <source>Import the timed playback task</source>
        <translation>导入定时播放任务</translation>
    </message>
    <message>
        <source>Import holidays from a calendar file…</source>
        <translation>从日历文件导入假日…</translation>
    </message>
    <message>
        <source>About(&amp;A)...</source>
        <translation>关于(&amp;A)...</translation>
    </message>
    <message>
        <source>How to use</source>
        <translation>使用说明</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Hide</source>
        <translation>隐藏</translation>
    </message>
    <message>
        <source>Start with the desktop session</source>
        <translation>随桌面会话启动</translation>
    </message>
    <message>
        <source>View(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>Help(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Are you sure you want to quit?</source>
        <translation>确定要退出吗？</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>立即响铃</translation>
    </message>
</context>
<context>
    <name>ManagedMode</name>
    <message>
        <source>This bell computer&apos;s schedule is managed centrally</source>
        <translation>此响铃计算机的日程由中心统一管理</translation>
    </message>
</context>
<context>
    <name>MediaFilters</name>
    <message>
        <source>Media file(ALL TYPE)</source>
        <translation>媒体文件（所有类型）</translation>
    </message>
    <message>
        <source>		Mp3 File(*.mp3)</source>
        <translation>		MP3 文件(*.mp3)</translation>
    </message>
    <message>
        <source>		VOB File(*.VOB)</source>
        <translation>		VOB 文件(*.VOB)</translation>
    </message>
    <message>
        <source>		RM  File(*.rm) </source>
        <translation>		RM 文件(*.rm) </translation>
    </message>
    <message>
        <source>		Mp4 File(*.mp4)</source>
        <translation>		MP4 文件(*.mp4)</translation>
    </message>
    <message>
        <source>		SWF File(*.swf)</source>
        <translation>		SWF 文件(*.swf)</translation>
    </message>
    <message>
        <source>		MIDI File(*.midi)</source>
        <translation>		MIDI 文件(*.midi)</translation>
    </message>
    <message>
        <source>		MOV File(*.mov)</source>
        <translation>		MOV 文件(*.mov)</translation>
    </message>
    <message>
        <source>		DVD File(*.dvd)</source>
        <translation>		DVD 文件(*.dvd)</translation>
    </message>
    <message>
        <source>		MPEG File(*.mpeg)</source>
        <translation>		MPEG 文件(*.mpeg)</translation>
    </message>
    <message>
        <source>		Asf File(*.asf)</source>
        <translation>		ASF 文件(*.asf)</translation>
    </message>
    <message>
        <source>		Wma File(*.wma)</source>
        <translation>		WMA 文件(*.wma)</translation>
    </message>
    <message>
        <source>		Video File(*.dat)</source>
        <translation>		视频文件(*.dat)</translation>
    </message>
    <message>
        <source>		Wave File(*.wav)</source>
        <translation>		WAV 文件(*.wav)</translation>
    </message>
    <message>
        <source>		AVI File(*.avi)</source>
        <translation>		AVI 文件(*.avi)</translation>
    </message>
    <message>
        <source>		Movie File(*.mov)</source>
        <translation>		影片文件(*.mov)</translation>
    </message>
    <message>
        <source>		Media File(*.wmv)</source>
        <translation>		媒体文件(*.wmv)</translation>
    </message>
    <message>
        <source>		Mid File(*.mid;*,rmi)</source>
        <translation>		MID 文件(*.mid;*,rmi)</translation>
    </message>
    <message>
        <source>		All File(*.*)</source>
        <translation>		所有文件(*.*)</translation>
    </message>
</context>
<context>
    <name>ModifyTaskDialog</name>
    <message>
        <source>Modify the task of timed palyback</source>
        <translation>修改定时播放任务</translation>
    </message>
    <message>
        <source>The name of task(Required, the name connot be dulicated):</source>
        <translation>任务名称（必填，名称不能重复）：</translation>
    </message>
    <message>
        <source>Date of play</source>
        <translation>播放日期</translation>
    </message>
    <message>
        <source>Play time</source>
        <translation>播放时间</translation>
    </message>
    <message>
        <source>End time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Play mode:</source>
        <translation>播放模式：</translation>
    </message>
</context>
<context>
    <name>PlayAreaPanel</name>
    <message>
        <source>no mixer</source>
        <translation>无混音器</translation>
    </message>
    <message>
        <source>(%1 %)</source>
        <translation>（%1%）</translation>
    </message>
</context>
<context>
    <name>PlayerWidget</name>
    <message>
        <source>Play / pause</source>
        <translation>播放 / 暂停</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
</context>
<context>
    <name>PowerOffCheck</name>
    <message>
        <source>the login manager did not answer</source>
        <translation>登录管理器未响应</translation>
    </message>
    <message>
        <source>the login manager answered &quot;%1&quot;</source>
        <translation>登录管理器回答“%1”</translation>
    </message>
    <message>
        <source>This computer will not let Tocsin switch it off (%1).

The daily shutdown stays switched on, but the computer will keep running until the administrator allows Tocsin to power it off.</source>
        <translation>此计算机不允许 Tocsin 将其关闭（%1）。

每日关机仍保持开启，但在管理员允许 Tocsin 关机之前，计算机将继续运行。</translation>
    </message>
</context>
<context>
    <name>ScheduleEdits</name>
    <message>
        <source>Please type a name for the schedule.</source>
        <translation>请输入日程名称。</translation>
    </message>
    <message>
        <source>A schedule&apos;s name cannot hold a comma: tasks list their schedules separated by commas.</source>
        <translation>日程名称不能包含逗号：任务以逗号分隔列出其日程。</translation>
    </message>
    <message>
        <source>There is already a schedule named &quot;%1&quot;.</source>
        <translation>已存在名为“%1”的日程。</translation>
    </message>
</context>
<context>
    <name>ScheduleWeekBox</name>
    <message>
        <source>Mon</source>
        <translation>一</translation>
    </message>
    <message>
        <source>Tue</source>
        <translation>二</translation>
    </message>
    <message>
        <source>Wed</source>
        <translation>三</translation>
    </message>
    <message>
        <source>Thu</source>
        <translation>四</translation>
    </message>
    <message>
        <source>Fri</source>
        <translation>五</translation>
    </message>
    <message>
        <source>Sat</source>
        <translation>六</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>星期</translation>
    </message>
    <message>
        <source>Week B:</source>
        <translation>B 周：</translation>
    </message>
    <message>
        <source>Every week:</source>
        <translation>每周：</translation>
    </message>
    <message>
        <source>%1, every week</source>
        <translation>%1，每周</translation>
    </message>
    <message>
        <source>%1, week B</source>
        <translation>%1，B 周</translation>
    </message>
    <message>
        <source>Two-week rotation</source>
        <translation>双周轮换</translation>
    </message>
    <message>
        <source>A date in week A:</source>
        <translation>A 周中的某个日期：</translation>
    </message>
    <message>
        <source>%1 (not a listed schedule)</source>
        <translation>%1（不是已列出的日程）</translation>
    </message>
</context>
<context>
    <name>SchedulingHost</name>
    <message>
        <source>The computer could not be shut down: </source>
        <translation>无法关闭计算机：</translation>
    </message>
</context>
<context>
    <name>SettingsPanel</name>
    <message>
        <source>The shutdown time has been set.</source>
        <translation>关机时间已设置。</translation>
    </message>
    <message>
        <source>Add a date that does not require timing play</source>
        <translation>添加不需要定时播放的日期</translation>
    </message>
    <message>
        <source>Do you really want to add%1this date?</source>
        <translation>确定要添加日期 %1 吗？</translation>
    </message>
</context>
<context>
    <name>StorageWarnings</name>
    <message>
        <source>Tocsin cannot write its log %1: %2.
The events are kept in memory (the last %3) and written to the log once it can be written again.</source>
        <translation>Tocsin 无法写入其日志 %1：%2。
事件暂存于内存中（最近 %3 条），日志恢复可写后再写入。</translation>
    </message>
</context>
<context>
    <name>TaskCommands</name>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Are you sure you want to delete it?</source>
        <translation>确定要删除吗？</translation>
    </message>
</context>
<context>
    <name>TaskDialog</name>
    <message>
        <source>(%1 %)</source>
        <translation>（%1%）</translation>
    </message>
    <message>
        <source>Output:</source>
        <translation>输出：</translation>
    </message>
    <message>
        <source>Schedules:</source>
        <translation>日程：</translation>
    </message>
    <message>
        <source>Please fill in the name of the playback task.</source>
        <translation>请填写播放任务的名称。</translation>
    </message>
    <message>
        <source>A task named &quot;%1&quot; already exists. Please choose another name.</source>
        <translation>名为“%1”的任务已存在，请另选名称。</translation>
    </message>
    <message>
        <source>The volume must be a whole number from 0 to 65535.</source>
        <translation>音量必须是 0 到 65535 之间的整数。</translation>
    </message>
    <message>
        <source>The end time is not after the start time, so this task plays until its playlist ends or until the end time comes round the next day. Keep these times?</source>
        <translation>结束时间不晚于开始时间，因此此任务将一直播放到播放列表结束，或到次日的结束时间为止。保留这些时间吗？</translation>
    </message>
    <message>
        <source>Add the network URL to the playlist (optional, please refer to the software&apos;s help here. Fill in the address first, then click the add button.</source>
        <translation>将网络地址添加到播放列表（可选，请参阅软件帮助）。先填写地址，再单击“添加”按钮。</translation>
    </message>
    <message>
        <source>Mon </source>
        <translation>一 </translation>
    </message>
    <message>
        <source>Tue </source>
        <translation>二 </translation>
    </message>
    <message>
        <source>Wed </source>
        <translation>三 </translation>
    </message>
    <message>
        <source>Thu </source>
        <translation>四 </translation>
    </message>
    <message>
        <source>Fri </source>
        <translation>五 </translation>
    </message>
    <message>
        <source>Sat </source>
        <translation>六 </translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>每天</translation>
    </message>
    <message>
        <source>Specify a date</source>
        <translation>指定日期</translation>
    </message>
    <message>
        <source>weekly</source>
        <translation>每周</translation>
    </message>
    <message>
        <source>Date of play</source>
        <translation>播放日期</translation>
    </message>
    <message>
        <source>Start time:</source>
        <translation>开始时间：</translation>
    </message>
    <message>
        <source>Select the volume when playing:</source>
        <translation>播放时的音量：</translation>
    </message>
    <message>
        <source>Loop Playback</source>
        <translation>循环播放</translation>
    </message>
    <message>
        <source>Sequential play</source>
        <translation>顺序播放</translation>
    </message>
    <message>
        <source>Random Playback</source>
        <translation>随机播放</translation>
    </message>
    <message>
        <source>Playlist content</source>
        <translation>播放列表内容</translation>
    </message>
    <message>
        <source>Add media file</source>
        <translation>添加媒体文件</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete All</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>试听</translation>
    </message>
    <message>
        <source>Network address</source>
        <translation>网络地址</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>Default output</source>
        <translation>默认输出</translation>
    </message>
    <message>
        <source>The playlist is empty. Add a media file or an address to preview it.</source>
        <translation>播放列表为空。请添加媒体文件或地址后再试听。</translation>
    </message>
    <message>
        <source>A bell is playing on this output now. Preview again when it has ended, or choose another output.</source>
        <translation>此输出上正在播放铃声。请待其结束后再试听，或选择其他输出。</translation>
    </message>
    <message>
        <source>Stop preview</source>
        <translation>停止试听</translation>
    </message>
    <message>
        <source>The entry could not be played: %1</source>
        <translation>无法播放该条目：%1</translation>
    </message>
</context>
<context>
    <name>TaskTablePanel</name>
    <message>
        <source>The name of task</source>
        <translation>任务名称</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>开始时间</translation>
    </message>
    <message>
        <source>End Time</source>
        <translation>结束时间</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>音量</translation>
    </message>
    <message>
        <source>Plaback Date</source>
        <translation>播放日期</translation>
    </message>
    <message>
        <source>Playback Modes</source>
        <translation>播放模式</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>立即响铃</translation>
    </message>
    <message>
        <source>Schedules</source>
        <translation>日程</translation>
    </message>
</context>
<context>
    <name>TodayExport</name>
    <message>
        <source>Default output</source>
        <translation>默认输出</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>End</source>
        <translation>结束</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>输出</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>原因</translation>
    </message>
</context>
<context>
    <name>TodaySchedule</name>
    <message>
        <source>Export the day</source>
        <translation>导出当日</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV 文件 (*.csv)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>所有文件 (*)</translation>
    </message>
</context>
<context>
    <name>TodayScheduleDialog</name>
    <message>
        <source>%1
%2 to %3, volume %4
%5: %6</source>
        <translation>%1
%2 至 %3，音量 %4
%5：%6</translation>
    </message>
    <message>
        <source>Day:</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>&amp;Previous day</source>
        <translation>前一天(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Today</source>
        <translation>今天(&amp;T)</translation>
    </message>
    <message>
        <source>T&amp;omorrow</source>
        <translation>明天(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Next day</source>
        <translation>后一天(&amp;N)</translation>
    </message>
    <message>
        <source>Ring now</source>
        <translation>立即响铃</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>已完成</translation>
    </message>
    <message>
        <source>Playing now</source>
        <translation>正在播放</translation>
    </message>
    <message>
        <source>To come</source>
        <translation>待播放</translation>
    </message>
    <message>
        <source>Will not ring</source>
        <translation>不会响铃</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source>Time line of the day</source>
        <translation>当日时间线</translation>
    </message>
    <message>
        <source>Today&apos;s schedule</source>
        <translation>今日安排</translation>
    </message>
    <message>
        <source>shutdown </source>
        <translation>关机 </translation>
    </message>
    <message>
        <source> (not today)</source>
        <translation>（今天不执行）</translation>
    </message>
    <message>
        <source>Stop on %1</source>
        <translation>停止 %1</translation>
    </message>
    <message>
        <source>Missed</source>
        <translation>已错过</translation>
    </message>
    <message>
        <source>P&amp;rint…</source>
        <translation>打印(&amp;R)…</translation>
    </message>
    <message>
        <source>E&amp;xport…</source>
        <translation>导出(&amp;X)…</translation>
    </message>
    <message>
        <source>Show:</source>
        <translation>显示：</translation>
    </message>
    <message>
        <source>W&amp;hole day</source>
        <translation>全天(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;School hours 06:00–18:00</source>
        <translation>上课时间 06:00–18:00(&amp;S)</translation>
    </message>
    <message>
        <source>Next t&amp;wo hours</source>
        <translation>接下来两小时(&amp;W)</translation>
    </message>
    <message>
        <source>%1 (not available)</source>
        <translation>%1（不可用）</translation>
    </message>
</context>
<context>
    <name>TrayController</name>
    <message>
        <source>Tocsin: a bell went wrong</source>
        <translation>Tocsin：一次响铃出错</translation>
    </message>
    <message>
        <source>Tocsin </source>
        <translation>Tocsin </translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>Volume</name>
    <message>
        <source>%1 (%2 %)</source>
        <translation>%1（%2%）</translation>
    </message>
</context>
<context>
    <name>WriteResult</name>
    <message>
        <source>it is a symbolic link to %1, outside the folder %2</source>
        <translation>它是指向 %1 的符号链接，位于文件夹 %2 之外</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2
The previous contents of the file were kept.</source>
        <translation>无法保存“%1”：%2
已保留文件原有内容。</translation>
    </message>
    <message>
        <source>the file could not be removed</source>
        <translation>无法删除该文件</translation>
    </message>
</context>
</TS>
