#pragma once
// A C stream that its owner closes by letting it go.

#include <cstdio>
#include <memory>

struct StdioFileCloser
{
    void operator()(std::FILE* file) const { std::fclose(file); }
};

using StdioFile = std::unique_ptr<std::FILE, StdioFileCloser>;
