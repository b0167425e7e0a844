#include "font_warmup.h"

#include <fontconfig/fontconfig.h>
#include <sched.h>

namespace qv::tk {

namespace {

void keepOff(int cpu) {
    cpu_set_t allowed;
    if (cpu < 0 || sched_getaffinity(0, sizeof allowed, &allowed) != 0) {
        return;
    }
    CPU_CLR(cpu, &allowed);
    if (CPU_COUNT(&allowed) > 0) {
        sched_setaffinity(0, sizeof allowed, &allowed);
    }
}

} // namespace

// Reading fontconfig's configuration and caches takes several milliseconds, and the first
// control's font would wait for it. Done on another processor while the application object
// loads the platform plugin and connects to the display, it is ready when the first font needs
// it: fontconfig keeps the configuration made here. The worker keeps off the main thread's
// processor, which the scheduler would often give it, so that the two overlap, not take turns.
std::jthread warmUpFonts() {
    return std::jthread([mainCpu = sched_getcpu()] {
        keepOff(mainCpu);
        FcInit();
    });
}

} // namespace qv::tk
