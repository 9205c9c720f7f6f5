#include "core/ServiceNotice.h"

#include "core/ErrorImpl.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <mutex>
#include <set>
#include <utility>

namespace {
// A place known to have reported, by the address of its source text and its line: a caller
// that lacks a service asks on every step, and a place once reported stays reported, so the
// thread finds it here without the lock and the search of the set by text.
struct ReportedPlace
{
    const char16_t* source = nullptr;
    uint32_t line = 0;
};

bool SeenOnThisThread(std::u16string_view source, uint32_t line)
{
    static thread_local std::array<ReportedPlace, 8> places{};
    static thread_local size_t filled = 0;
    static thread_local size_t next = 0;
    const auto same = [&](const ReportedPlace& place) {
        return place.source == source.data() && place.line == line;
    };
    if (std::any_of(places.begin(), places.begin() + static_cast<std::ptrdiff_t>(filled), same))
    {
        return true;
    }
    places[next] = {source.data(), line};
    next = (next + 1) % places.size();
    filled = std::max(filled, next == 0 ? places.size() : next);
    return false;
}
} // namespace

void ReportServiceNotAvailable(std::u16string_view source, uint32_t line, std::string_view service)
{
    if (SeenOnThisThread(source, line))
    {
        return;
    }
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
