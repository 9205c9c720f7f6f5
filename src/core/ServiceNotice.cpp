#include "core/ServiceNotice.h"

#include "core/ErrorImpl.h"

#include <mutex>
#include <set>
#include <utility>

void ReportServiceNotAvailable(std::u16string_view source, uint32_t line, std::string_view service)
{
    // Reports can come from worker threads of the AI step.
    static std::mutex mutex;
    static std::set<std::pair<std::u16string_view, uint32_t>> reported;
    {
        const std::scoped_lock lock(mutex);
        if (!reported.emplace(source, line).second)
        {
            return;
        }
    }
    ERRORLOG().At(source, line).Console("# not available", String(service));
}
