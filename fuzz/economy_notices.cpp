// Feeds arbitrary bytes as "notice.ini" to the notice settings.
#include "FuzzSupport.h"

#include "economy/NoticeSystem.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
    const fuzzing::InputPath folder("init");
    folder.Write(data, size, "notice.ini");
    NoticeSystem notices;
    notices.Initialize({folder.Wide()});
    // Every setting read is found again by its key.
    for (const NoticeSetting& setting : notices.GetSettings())
    {
        if (!notices.FindSetting(setting.key))
        {
            std::abort();
        }
    }
    return 0;
}
