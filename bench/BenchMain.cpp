// The entry of every benchmark program: Google Benchmark's own, after the log
// has been given a folder it can write to.
#include "BenchLogFolder.h"

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    UseBenchLogFolder();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
    {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
