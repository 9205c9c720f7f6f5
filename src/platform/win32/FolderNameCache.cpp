#include "platform/win32/FolderNameCache.h"

#include <cstdint>
#include <dirent.h>
#include <sys/stat.h>

namespace {
// A folder stamped this long before it was read cannot have changed unseen:
// longer than any file system clock's tick.
constexpr int64_t kSettledNanoseconds = 100'000'000;
// More folders than a game's data tree holds; past it the oldest go at once.
constexpr size_t kMaxListings = 4096;

std::string AsciiLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
    {
        if (c >= 'A' && c <= 'Z')
        {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return lower;
}

bool SameTime(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

int64_t NanosecondsBetween(const timespec& earlier, const timespec& later)
{
    return (static_cast<int64_t>(later.tv_sec) - earlier.tv_sec) * 1'000'000'000 +
           (later.tv_nsec - earlier.tv_nsec);
}
} // namespace

namespace platform {
std::string FolderNameCache::Find(const std::string& folder, std::string_view name)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const Listing* listing = Current(folder);
    if (!listing)
    {
        return {};
    }
    const auto found = listing->names.find(AsciiLower(name));
    return found == listing->names.end() ? std::string() : found->second;
}

const FolderNameCache::Listing* FolderNameCache::Current(const std::string& folder)
{
    const std::string host = folder.empty() ? "." : folder;
    struct stat st;
    if (::stat(host.c_str(), &st) != 0)
    {
        m_listings.erase(folder);
        return nullptr;
    }
    const auto kept = m_listings.find(folder);
    if (kept != m_listings.end() && kept->second.trusted &&
        SameTime(kept->second.modified, st.st_mtim))
    {
        return &kept->second;
    }
    // The clock is read before the folder, so any change after the read stamps
    // the folder later than the time kept here.
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    DIR* dir = ::opendir(host.c_str());
    if (!dir)
    {
        return nullptr;
    }
    if (m_listings.size() >= kMaxListings)
    {
        m_listings.clear();
    }
    Listing& listing = m_listings[folder];
    listing.modified = st.st_mtim;
    listing.trusted = NanosecondsBetween(st.st_mtim, now) >= kSettledNanoseconds;
    listing.names.clear();
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string_view entryName = entry->d_name;
        if (entryName != "." && entryName != "..")
        {
            // Of names equal but for case the first in byte order is taken,
            // whatever order the folder lists them in.
            auto [kept, added] = listing.names.emplace(AsciiLower(entryName), entryName);
            if (!added && entryName < kept->second)
            {
                kept->second = entryName;
            }
        }
    }
    ::closedir(dir);
    return &listing;
}
} // namespace platform
