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
    const bool userManager = !runtimeDir.isEmpty() && QFileInfo::exists(runtimeDir + QStringLiteral("/systemd/private"));
    if (userManager && !unitFile.isEmpty() && QFileInfo(unitFile).isFile())
        return {Kind::SystemdUnit,
                configHome + QStringLiteral("/systemd/user/graphical-session.target.wants/") + kUnitName,
                QFileInfo(unitFile).absoluteFilePath()};
    return {Kind::DesktopEntry, configHome + QStringLiteral("/autostart/tocsin.desktop"), programPath};
}

bool SessionAutostart::IsOn() const
{
    const QFileInfo info(m_path);
    return info.exists() || info.isSymLink();
}

QByteArray SessionAutostart::DesktopEntryText(const QString& programPath)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Tocsin\n"
                          "Comment=Timed bells, announcements and music over the loudspeakers\n"
                          "Exec=%1\n"
                          "Icon=tocsin\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(QuotedExec(programPath))
        .toUtf8();
}

QString SessionAutostart::SetOn(bool on)
{
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!on) {
        if (!IsOn())
            return {};
        if (::unlink(QFile::encodeName(m_path).constData()) != 0)
            return QStringLiteral("Tocsin could not remove %1 (%2), so it will still start with the desktop "
                                  "session.")
                .arg(m_path, ErrnoText());
        return {};
    }
    const auto failed = [this](const QString& why) {
        return QStringLiteral("Tocsin could not write %1 (%2), so it will not start with the desktop session.")
            .arg(m_path, why);
    };
    if (!QDir().mkpath(folder))
        return failed(QStringLiteral("the folder %1 cannot be created").arg(folder));
    if (m_kind == Kind::SystemdUnit) {
        ::unlink(QFile::encodeName(m_path).constData()); // a stale link to an older unit
        if (::symlink(QFile::encodeName(m_target).constData(), QFile::encodeName(m_path).constData()) != 0)
            return failed(ErrnoText());
        return {};
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly))
        return failed(file.errorString());
    file.write(DesktopEntryText(m_target));
    if (!file.commit())
        return failed(file.errorString());
    return {};
}
