#include "playback/TaskPlayback.h"

namespace {

// Titles of addresses and of Windows paths (from a backup): after the last backslash
// that is not at position 0, less the last four characters (".mp3").
QString BackslashTitle(const QString& entry)
{
    qsizetype cut = -1;
    qsizetype from = 0;
    for (;;) {
        const qsizetype found = entry.indexOf(QLatin1Char('\\'), from);
        if (found <= 0)
            break;
        cut = found;
        from = found + 1;
    }
    const QString name = entry.mid(cut + 1);
    return name.size() <= 4 ? QString() : name.left(name.size() - 4);
}

// A Linux path starts with its separator, so the rule above would keep all of it.
QString LinuxPathTitle(const QString& entry)
{
    const QString name = entry.mid(entry.lastIndexOf(QLatin1Char('/')) + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

} // namespace

QString MediaTitle(const QString& entry)
{
    if (entry.contains(QLatin1String("://")) || !entry.contains(QLatin1Char('/')))
        return BackslashTitle(entry);
    return LinuxPathTitle(entry);
}

std::optional<PlayMode> PlayModeFromWord(const QString& word)
{
    if (word == QLatin1String("Sequential play"))
        return PlayMode::Sequential;
    if (word == QLatin1String("Loop Playback"))
        return PlayMode::Loop;
    if (word == QLatin1String("Random Playback"))
        return PlayMode::Random;
    return std::nullopt;
}
