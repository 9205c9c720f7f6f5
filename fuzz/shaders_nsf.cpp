// Compiles arbitrary text as an NSF shader description from memory; any text
// must end in shaders or counted errors, never in a crash or a hang. Every
// shader of a text without errors is written and must read back.
#include "engine/renderer/shaderdesc/NiBinaryShaderStream.h"
#include "engine/shaders/nsb/NSBShader.h"
#include "engine/shaders/nsf/NSFParser.h"
#include "engine/system/NiMemoryByteStream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The compiler echoes unknown characters and errors to the console.
    static const bool quiet = std::freopen("/dev/null", "w", stdout) != nullptr;
    (void)quiet;
    NSFParser parser("fuzz.nsf", std::string(reinterpret_cast<const char*>(data), size));
    if (parser.Parse() != 0)
    {
        return 0;
    }
    for (auto& parsed : parser.GetParsedShaders())
    {
        NiMemoryByteStream out;
        NiBinaryShaderStream writer(out);
        NSBShaderPtr loaded = new NSBShader;
        if (!parsed->GetShader()->SaveBinary(writer))
        {
            std::abort();
        }
        NiMemoryByteStream reread(out.GetData(), out.GetSize());
        NiBinaryShaderStream reader(reread);
        if (!loaded->LoadBinary(reader))
        {
            std::abort();
        }
    }
    return 0;
}
