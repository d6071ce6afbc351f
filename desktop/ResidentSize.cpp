/*
 * Scans the kernel's status text for the VmRSS line and parses the number after its six-character
 * label.
 */
#include "desktop/ResidentSize.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace desktop {

long ResidentKilobytes() {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

}  // namespace desktop
