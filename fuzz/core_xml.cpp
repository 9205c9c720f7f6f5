// Feeds arbitrary bytes to the XML document reader, plain or in the "COMP"
// container, then writes what was read and reads it back: whatever the reader
// accepts into its tree must come out as a text it reads again without fault.
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "core/xml/XML.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The log files are not what is tested; the services go at exit as in the program.
    static const bool quiet = [] {
        ERRORLOG().SetConsoleFlag(false);
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
        return true;
    }();
    (void)quiet;

    XML tree;
    tree.LoadFromMemory(std::string_view(reinterpret_cast<const char*>(data), size), u"fuzz.xml");
    const String text = tree.WriteText();
    XML again;
    if (!again.LoadFromMemory(text, u"written.xml"))
    {
        std::abort();
    }
    return 0;
}
