// Prints the state digest of a soak run of the park with rides:
//   soak_rides_digest [steps] [seed]
// The rides soak test compares its runs with the digest stored from this program.
#include "SoakDigestRun.h"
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
    return PrintSoakDigest<SoakRides>("soak_rides_digest", SOAK_RECORDS, seed, steps);
}
