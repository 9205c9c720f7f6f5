#include "platform/win32/VirtualMemory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <unordered_map>

namespace {
// munmap needs the length that Win32 callers do not pass back.
struct RegionTable
{
    std::mutex lock;
    std::unordered_map<uintptr_t, size_t> sizes;
};

RegionTable& Regions()
{
    static RegionTable table;
    return table;
}

void* MapPages(size_t size)
{
    void* region =
        ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    return region == MAP_FAILED ? nullptr : region;
}

// A region that starts on a huge-page boundary: the system backs only whole,
// aligned huge pages, and a 2 MB region at an address of its choice would hold
// none. Maps a huge page more than asked and returns the unaligned ends; the
// end is cut at the page after the region, as only whole pages can be returned.
void* MapHugePageAligned(size_t requested)
{
    constexpr size_t kHugePage = size_t{2} << 20;
    const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    if (requested > SIZE_MAX - kHugePage - page)
    {
        return nullptr;
    }
    const size_t size = (requested + page - 1) / page * page;
    auto* mapped = static_cast<std::byte*>(MapPages(size + kHugePage));
    if (!mapped)
    {
        return nullptr;
    }
    const auto address = reinterpret_cast<uintptr_t>(mapped);
    const size_t head = (kHugePage - address % kHugePage) % kHugePage;
    if (head != 0)
    {
        ::munmap(mapped, head);
    }
    ::munmap(mapped + head + size, kHugePage - head);
    return mapped + head;
}
} // namespace

void* VirtualAlloc(void* address, size_t size, DWORD allocationType, DWORD protect)
{
    const bool largePages = (allocationType & MEM_LARGE_PAGES) != 0;
    if (address || size == 0 || (allocationType & ~MEM_LARGE_PAGES) != (MEM_COMMIT | MEM_RESERVE) ||
        protect != PAGE_READWRITE)
    {
        return nullptr;
    }
    void* region = largePages ? MapHugePageAligned(size) : MapPages(size);
    if (!region)
    {
        return nullptr;
    }
    if (largePages)
    {
        // Only advice: the region is usable whether or not it is granted.
        ::madvise(region, size, MADV_HUGEPAGE);
    }
    RegionTable& table = Regions();
    std::lock_guard<std::mutex> hold(table.lock);
    table.sizes[reinterpret_cast<uintptr_t>(region)] = size;
    return region;
}

BOOL VirtualFree(void* address, size_t size, DWORD freeType)
{
    if (size != 0 || freeType != MEM_RELEASE)
    {
        return FALSE;
    }
    RegionTable& table = Regions();
    size_t length = 0;
    {
        std::lock_guard<std::mutex> hold(table.lock);
        const auto found = table.sizes.find(reinterpret_cast<uintptr_t>(address));
        if (found == table.sizes.end())
        {
            return FALSE;
        }
        length = found->second;
        table.sizes.erase(found);
    }
    return ::munmap(address, length) == 0 ? TRUE : FALSE;
}
