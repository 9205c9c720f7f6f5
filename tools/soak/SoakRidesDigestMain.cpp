// Prints the state digest of a soak run of the park with rides:
//   soak_rides_digest [steps] [seed]
// The rides soak test compares its runs with the digest stored from this program.
#include "SoakRides.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    const auto argument = [&](int index, long fallback) {
        return argc > index ? std::strtol(argv[index], nullptr, 10) : fallback;
    };
    const auto steps = static_cast<int32_t>(argument(1, 20000));
    const auto seed = static_cast<uint32_t>(argument(2, 1));
    if (steps < 0)
    {
        std::fprintf(stderr, "usage: soak_rides_digest [steps] [seed]\n");
        return 2;
    }
    if (!UseSoakRecords(SOAK_RECORDS))
    {
        std::fprintf(stderr, "soak_rides_digest: the fixture records could not be read\n");
        return 1;
    }
    SoakRides rides(seed);
    if (!rides.IsReady())
    {
        std::fprintf(stderr, "soak_rides_digest: the soak park could not be set up\n");
        return 1;
    }
    rides.Run(steps);
    std::printf("%s\n", rides.Digest().c_str());
    return 0;
}
