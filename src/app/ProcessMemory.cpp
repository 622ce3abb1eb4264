#include "app/ProcessMemory.h"

#include <cstdlib>
#include <cstring>
#include <malloc.h>

namespace {

// Two: the UI thread's and one for every other thread.
constexpr int kArenas = 2;

bool UserChoseArenas()
{
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    return std::getenv("MALLOC_ARENA_MAX") != nullptr ||
           (tunables != nullptr && std::strstr(tunables, "glibc.malloc.arena_max") != nullptr);
}

} // namespace

void LimitMallocArenas()
{
    // glibc gives each thread that allocates an arena of its own, up to eight per core, and what is
    // freed into an arena stays with it. Every bell brings new threads (the playbin's worker,
    // GStreamer's streaming threads, the sound server's), so each start left a little behind in
    // yet another arena: about 12 KB per start on a bell computer, megabytes over a year. With
    // two arenas the same starts left 1.4 KB each. A user's own choice stands.
    if (!UserChoseArenas())
        mallopt(M_ARENA_MAX, kArenas);
}
