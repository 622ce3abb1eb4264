// Rewrites song.ini in the given folder for ever, alternating two tables, and reports each finished
// save on stdout; the durability test kills it at random moments.
#include "SongTables.h"
#include "store/AppFolder.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    SetAppFolderOverride(QString::fromLocal8Bit(argv[1]));
    const QList<TaskRecord> tables[2] = {SongTable(0, 40), SongTable(1, 73)};
    for (unsigned n = 0;; ++n) {
        if (!WriteTasks(tables[n % 2]))
            return 1;
        std::fputs("saved\n", stdout);
        std::fflush(stdout);
    }
}
