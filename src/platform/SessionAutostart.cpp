#include "platform/SessionAutostart.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

const QString kUnitName = QStringLiteral("tocsin.service");

// A path with blanks or shell characters in Exec= must be quoted, and inside the quotes `"`,
// backquote, `$` and `\` escaped; the file's own string escaping then doubles every `\`, and a
// field code's `%` is written `%%`. Without this a path could break into several arguments.
QString QuotedExec(const QString& program)
{
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    bool needsQuotes = false;
    for (QChar c : program)
        needsQuotes = needsQuotes || reserved.contains(c);
    QString text;
    for (QChar c : program) {
        if (needsQuotes && (c == u'"' || c == u'`' || c == u'$' || c == u'\\'))
            text += u'\\';
        text += c;
    }
    text.replace(u'%', QStringLiteral("%%"));
    if (needsQuotes)
        text = u'"' + text + u'"';
    return text.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\n', QStringLiteral("\\n"))
        .replace(u'\t', QStringLiteral("\\t"));
}

QString ErrnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

SessionAutostart::SessionAutostart(Kind kind, QString path, QString target)
    : m_kind(kind), m_path(std::move(path)), m_target(std::move(target))
{
}

SessionAutostart SessionAutostart::ForThisSession(const QString& programPath, const QString& configHome,
                                                  const QString& runtimeDir, const QString& unitFile)
{
    // The user manager's private socket: systemd runs this session's services.
    const bool userManager =
        !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/systemd/private"));
    const QString entry = configHome + QStringLiteral("/autostart/tocsin.desktop");
    if (userManager && !unitFile.isEmpty() && QFileInfo(unitFile).isFile()) {
        SessionAutostart unit(Kind::SystemdUnit,
                              configHome + QStringLiteral("/systemd/user/graphical-session.target.wants/") +
                                  kUnitName,
                              QFileInfo(unitFile).absoluteFilePath());
        unit.m_program = programPath;
        unit.m_entry = entry;
        return unit;
    }
    return {Kind::DesktopEntry, entry, programPath};
}

bool SessionAutostart::IsOn() const
{
    for (const QString& path : {m_path, m_entry}) {
        const QFileInfo info(path);
        if (!path.isEmpty() && (info.exists() || info.isSymLink()))
            return true;
    }
    return false;
}

QByteArray SessionAutostart::DesktopEntryText(const QString& programPath, bool besideUnit)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tocsin\n"
                          "Comment=Timed bells, announcements and music over the loudspeakers\n"
                          "Exec=%1%2\n"
                          "Icon=tocsin\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
               // Beside the unit the entry starts the unit, so that even there the supervised
               // copy runs.
               .arg(QuotedExec(programPath), besideUnit ? QStringLiteral(" --start-unit") : QString())
               .toUtf8() +
           (besideUnit ? QByteArrayLiteral("X-systemd-skip=true\n") : QByteArray());
}

namespace {

// Empty on success, else why not.
QString WriteEntry(const QString& path, const QString& program, bool besideUnit)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.write(SessionAutostart::DesktopEntryText(program, besideUnit));
    if (!file.commit())
        return file.errorString();
    return {};
}

} // namespace

QString SessionAutostart::SetOn(bool on)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!on) {
        for (const QString& path : {m_path, m_entry}) {
            const QFileInfo info(path);
            if (path.isEmpty() || (!info.exists() && !info.isSymLink()))
                continue;
            if (::unlink(QFile::encodeName(path).constData()) != 0)
                return QStringLiteral(
                           "Tocsin could not remove %1 (%2), so it will still start with the desktop "
                           "session.")
                    .arg(path, ErrnoText());
        }
        return {};
    }
    const auto failed = [](const QString& path, const QString& why) {
        return QStringLiteral(
                   "Tocsin could not write %1 (%2), so it will not start with the desktop session.")
            .arg(path, why);
    };
    if (!QDir().mkpath(folder))
        return failed(m_path, QStringLiteral("the folder %1 cannot be created").arg(folder));
    if (m_kind == Kind::SystemdUnit) {
        ::unlink(QFile::encodeName(m_path).constData()); // a stale link to an older unit
        if (::symlink(QFile::encodeName(m_target).constData(), QFile::encodeName(m_path).constData()) != 0)
            return failed(m_path, ErrnoText());
        const QString entryFolder = QFileInfo(m_entry).absolutePath();
        const QString why = QDir().mkpath(entryFolder)
                                ? WriteEntry(m_entry, m_program, true)
                                : QStringLiteral("the folder %1 cannot be created").arg(entryFolder);
        if (!why.isEmpty()) {
            ::unlink(QFile::encodeName(m_path).constData()); // on or off as a whole
            return failed(m_entry, why);
        }
        return {};
    }
    if (const QString why = WriteEntry(m_path, m_target, false); !why.isEmpty())
        return failed(m_path, why);
    return {};
}
