#pragma once
// The run both soak digest programs share: the data service reads the fixture
// records, the park is set up, runs its steps and prints its digest. The
// services the run made are freed through the singleton registry at the end,
// as the game's entry frees them, so that the programs exit clean under leak
// detection.

#include "SoakPark.h"
#include "core/SingletonRegistry.h"

#include <cstdint>
#include <cstdio>
#include <string>

// 0 with the digest printed; 1 when the records or the park could not be set up.
template <typename Park, typename Settings>
int PrintSoakDigest(const char* program, const std::string& records, const Settings& settings,
                    int32_t steps)
{
    const int status = [&] {
        if (!UseSoakRecords(records))
        {
            std::fprintf(stderr, "%s: the fixture records could not be read\n", program);
            return 1;
        }
        Park park(settings);
        if (!park.IsReady())
        {
            std::fprintf(stderr, "%s: the soak park could not be set up\n", program);
            return 1;
        }
        park.Run(steps);
        std::printf("%s\n", park.Digest().c_str());
        return 0;
    }();
    SingletonRegistry::Instance().DestroyAll();
    return status;
}
