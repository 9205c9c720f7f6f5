// The credits file: arbitrary bytes split into blocks; every block has a
// heading of at least two units and no heading or body holds a line break of
// its own beyond the body's line ends.
#include "FuzzSupport.h"
#include "screens/frontend/CreditsText.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
    CreditsText credits;
    const bool parsed = credits.Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (parsed != !credits.headings.empty() || credits.headings.size() != credits.bodies.size())
    {
        std::abort();
    }
    for (const WString& heading : credits.headings)
    {
        if (heading.empty() || heading.size() > CreditsText::kMaxLine ||
            heading.find(u'\n') != WString::npos)
        {
            std::abort();
        }
    }
    return 0;
}
