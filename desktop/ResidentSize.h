#pragma once

namespace desktop {

// This process's resident size in kilobytes, as the kernel counts it (/proc/self/status);
// -1 where it cannot be read. For the checks that drawing keeps no memory per frame.
long ResidentKilobytes();

}  // namespace desktop
