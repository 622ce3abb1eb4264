#pragma once

#include <QByteArray>
#include <QString>

// "Start with the desktop session". Where a systemd user manager runs the session and Tocsin's
// user unit is installed, the unit is enabled (its link in graphical-session.target.wants), so
// that systemd restarts a crashed or hung Tocsin; otherwise an XDG autostart entry starts the
// running program with the session, as every desktop understands it. A user manager also runs
// under desktops whose own session manager never reaches graphical-session.target (Xfce, LXDE,
// a bare window manager): so beside the link goes an autostart entry that systemd's autostart
// generator skips, and only those desktops start.
class SessionAutostart {
public:
    enum class Kind { DesktopEntry, SystemdUnit };

    // path: the file that switches it on (an autostart entry, or the unit's enablement link);
    // target: the program to start (DesktopEntry) or the installed unit file (SystemdUnit).
    SessionAutostart(Kind kind, QString path, QString target);

    // configHome: $XDG_CONFIG_HOME; runtimeDir: $XDG_RUNTIME_DIR; unitFile: where the installed
    // user unit would be (empty or missing: none).
    static SessionAutostart ForThisSession(const QString& programPath, const QString& configHome,
                                           const QString& runtimeDir, const QString& unitFile);

    Kind kind() const { return m_kind; }
    QString path() const { return m_path; }
    // The check mark: the file (or link, or the entry beside it) exists.
    bool IsOn() const;
    // Empty on success, else what the user is told.
    QString SetOn(bool on);

    // The autostart entry's text; Exec quotes the program path as the desktop entry rules ask.
    // besideUnit: the unit starts it where systemd starts the session's autostart entries.
    static QByteArray DesktopEntryText(const QString& programPath, bool besideUnit = false);

private:
    Kind m_kind;
    QString m_path;
    QString m_target;
    QString m_program; // SystemdUnit: the program the entry beside the link starts
    QString m_entry;   // SystemdUnit: that entry
};
