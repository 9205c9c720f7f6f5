// Prints the state digest of a soak run of the AI on the seeded fixture park:
//   soak_digest [walkers] [frames] [seed] [speed] [animals] [troughs]
// The soak test compares its runs with the digest stored from this program.
#include "SoakDigestRun.h"
#include "SoakPark.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const auto argument = [&](int index, long fallback) {
        return argc > index ? std::strtol(argv[index], nullptr, 10) : fallback;
    };
    SoakSettings settings;
    settings.walkers = static_cast<int32_t>(argument(1, 50));
    const auto frames = static_cast<int32_t>(argument(2, 3000));
    settings.seed = static_cast<uint32_t>(argument(3, 1));
    settings.speed = static_cast<int32_t>(argument(4, 1));
    settings.animals = static_cast<int32_t>(argument(5, 0));
    settings.troughs = static_cast<int32_t>(argument(6, 0));
    if (settings.walkers < 0 || frames < 0 || settings.speed < 0 || settings.animals < 0 ||
        settings.troughs < 0)
    {
        std::fprintf(stderr,
                     "usage: soak_digest [walkers] [frames] [seed] [speed] [animals] [troughs]\n");
        return 2;
    }

    return PrintSoakDigest<SoakPark>("soak_digest", SOAK_RECORDS, settings, frames);
}
