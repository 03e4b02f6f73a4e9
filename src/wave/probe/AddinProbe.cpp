// addin_probe <file>: loads one add-in and runs its handshake and start in
// a process of its own, so that the program loads only add-ins whose start
// does not crash. Exit code 0: it started; kProbeRefused: a step refused.

#include "wave/AddinFiles.h"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: addin_probe <add-in file>\n");
        return 2;
    }
    return addin::ProbeAddin(argv[1]);
}
