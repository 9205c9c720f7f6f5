// Loads arbitrary bytes as an XML document and reads every tag of its root
// level as each value type of the typed parameters, then creates a list under
// each name: whatever the file holds, a read either copies a value of exactly
// its type or leaves the variable alone, and nothing existing is replaced.
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "core/xml/XML.h"
#include "objects/XMLParameterAccess.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace {
template <typename T> void ReadAs(XMLParameterAccess& access, const String& name)
{
    T value{};
    access.GetValue(name, value, true);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        ERRORLOG().SetConsoleFlag(false);
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
        return true;
    }();
    (void)quiet;

    XML document;
    document.LoadFromMemory(std::string_view(reinterpret_cast<const char*>(data), size),
                            u"fuzz.xml");
    std::vector<String> names;
    for (const auto& [name, entry] : document.Root().entries)
    {
        names.push_back(name);
    }
    XMLParameterAccess access(document);
    for (const String& name : names)
    {
        ReadAs<int32_t>(access, name);
        ReadAs<uint32_t>(access, name);
        ReadAs<XMLUInt>(access, name);
        ReadAs<int64_t>(access, name);
        ReadAs<float>(access, name);
        ReadAs<WString>(access, name);
        if (access.AddValueList<int32_t>(name) != nullptr)
        {
            std::abort();
        }
    }
    return 0;
}
