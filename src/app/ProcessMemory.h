#pragma once

// Settings of the C library's allocator, made first thing in main, before any thread exists.
void LimitMallocArenas();
