/*
 * Checks VirtualAlloc and VirtualFree on a system with mmap: zeroed and aligned memory, large
 * pages as a wish that may go unmet, the release of spare address space, and the calls that must
 * be refused.
 */
#include "platform/win32/VirtualMemory.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

TEST(VirtualMemory, CommitsZeroedWritablePages)
{
    auto* bytes = static_cast<uint8_t*>(
        VirtualAlloc(nullptr, 65536, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(bytes) % 4096, 0u);
    EXPECT_EQ(bytes[0], 0);
    EXPECT_EQ(bytes[65535], 0);
    bytes[65535] = 7;
    EXPECT_TRUE(VirtualFree(bytes, 0, MEM_RELEASE));
    EXPECT_FALSE(VirtualFree(bytes, 0, MEM_RELEASE)) << "released twice";
}

TEST(VirtualMemory, LargePagesAreAskedForButNotRequired)
{
    // 5 MB is no multiple of the 2 MB huge page, so the last part of the region fills such a page
    // only halfway and must still be usable up to its last byte.
    constexpr size_t kSize = size_t{5} << 20;
    auto* bytes = static_cast<uint8_t*>(
        VirtualAlloc(nullptr, kSize, MEM_COMMIT | MEM_RESERVE | MEM_LARGE_PAGES, PAGE_READWRITE));
    ASSERT_NE(bytes, nullptr);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(bytes) % (size_t{2} << 20), 0u)
        << "huge pages back only aligned ranges";
    EXPECT_EQ(bytes[kSize - 1], 0);
    bytes[kSize - 1] = 7;
    EXPECT_TRUE(VirtualFree(bytes, 0, MEM_RELEASE));
    EXPECT_EQ(VirtualAlloc(nullptr, 4096, MEM_RESERVE | MEM_LARGE_PAGES, PAGE_READWRITE), nullptr);
}

TEST(VirtualMemory, ALargePageRegionOfAnUnevenSizeReturnsWhatLiesBeyondIt)
{
    // Not a whole number of pages: the spare huge page mapped for the alignment must still be
    // given back after the region's last page, not kept mapped for the life of the program.
    const auto page = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    constexpr size_t kSize = (size_t{2} << 20) + 5;
    auto* bytes = static_cast<uint8_t*>(
        VirtualAlloc(nullptr, kSize, MEM_COMMIT | MEM_RESERVE | MEM_LARGE_PAGES, PAGE_READWRITE));
    ASSERT_NE(bytes, nullptr);
    bytes[kSize - 1] = 7;
    // Rounds the size up to whole pages. With 4096-byte pages, 2097157 bytes take 513 pages, so
    // the first address beyond the region is at offset 2101248.
    uint8_t* beyond = bytes + (kSize + page - 1) / page * page;
    // Reading the address would crash the test if it is unmapped. msync answers the same question
    // with ENOMEM, without touching the memory.
    EXPECT_NE(::msync(beyond, page, MS_ASYNC), 0) << "the page after the region is unmapped";
    EXPECT_EQ(errno, ENOMEM);
    EXPECT_TRUE(VirtualFree(bytes, 0, MEM_RELEASE));
}

TEST(VirtualMemory, RefusesWhatItCannotDo)
{
    EXPECT_EQ(VirtualAlloc(nullptr, 0, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE), nullptr);
    EXPECT_EQ(VirtualAlloc(nullptr, 4096, MEM_RESERVE, PAGE_READWRITE), nullptr);
    // 2 to the power of 62 bytes is more than the address space holds, so the failed mapping must
    // come back as null.
    EXPECT_EQ(VirtualAlloc(nullptr, size_t(1) << 62, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE),
              nullptr);
    int local = 0;
    // The address was not handed out by VirtualAlloc, so it must be refused and the stack left
    // mapped.
    EXPECT_FALSE(VirtualFree(&local, 0, MEM_RELEASE));
}
