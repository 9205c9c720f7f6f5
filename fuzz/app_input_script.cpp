// Parses arbitrary bytes as a scripted player's script: every line is read or refused.
#include "FuzzSupport.h"
#include "app/script/InputScript.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
    const InputScript script =
        InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    (void)script.IsActive();
    (void)script.HasFailed();
    return 0;
}
