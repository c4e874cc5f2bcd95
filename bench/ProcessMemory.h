// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The memory this process holds, from /proc/self/smaps_rollup: resident size, and the private part
// of it (what no other process shares: the heap, the stacks, the pages written to).
#include <cstdio>
#include <cstring>

struct ProcessMemory {
    double residentMB = 0;
    double privateMB = 0;

    static ProcessMemory now()
    {
        ProcessMemory memory;
        FILE* rollup = std::fopen("/proc/self/smaps_rollup", "r");
        if (!rollup) return memory;
        char line[256];
        while (std::fgets(line, sizeof line, rollup)) {
            long kb = 0;
            char key[64] = {};
            if (std::sscanf(line, "%63[^:]: %ld kB", key, &kb) != 2) continue;
            if (std::strcmp(key, "Rss") == 0) memory.residentMB = kb / 1024.0;
            if (std::strcmp(key, "Private_Clean") == 0 || std::strcmp(key, "Private_Dirty") == 0)
                memory.privateMB += kb / 1024.0;
        }
        std::fclose(rollup);
        return memory;
    }
};
