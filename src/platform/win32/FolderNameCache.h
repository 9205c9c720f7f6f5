#pragma once
// The entries of host folders by their names in lower case, for paths written
// in another case than the files have. A game looks many names up that are not
// there (a texture under each of its extensions, each folder of a search path),
// and each such miss would otherwise read the whole folder again.
//
// A listing stays in use while the folder's modification time is the one it had
// when the folder was read, and only when that time lay well before the read:
// file systems stamp folders with a coarse clock, so an entry added just after a
// read could otherwise leave the folder's time unchanged and the listing stale.
// Entries changed within a folder's subfolders do not concern it: each level of
// a path has a listing of its own.

#include <ctime>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace platform {
class FolderNameCache
{
public:
    // The entry of folder ("" for the current one, else ending in "/") whose name
    // equals name without regard to ASCII case, as the folder spells it; empty
    // when the folder has none or cannot be read.
    std::string Find(const std::string& folder, std::string_view name);

private:
    struct Listing
    {
        timespec modified{};
        bool trusted = false; // the folder's time lay well before the read
        std::unordered_map<std::string, std::string> names; // lower case -> as spelled
    };

    // Reads the folder anew when its kept listing may be stale.
    const Listing* Current(const std::string& folder);

    std::mutex m_mutex;
    std::unordered_map<std::string, Listing> m_listings;
};
} // namespace platform
