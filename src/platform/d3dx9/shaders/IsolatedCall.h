#pragma once
// Runs work that may crash or hang on bad input in a child process: the HLSL
// front end dereferences null on some malformed sources. The child hands its
// bytes back through a pipe; a child that dies or overruns its time gives a
// failure instead of taking the program down.

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class IsolatedCall
{
public:
    // False with a reason when the child did not finish its work normally.
    static bool Run(const std::function<std::vector<uint8_t>()>& work,
                    std::chrono::milliseconds timeLimit, std::vector<uint8_t>& result,
                    std::string& failure);
};
