#pragma once
// The screen rectangle (0 to 1 across the mirror texture) in which water can
// show, gathered from triangles found on several threads at once: each
// thread widens only its own entry and marks only its own flag, and the
// entries are folded once every thread is done.

#include <cstdint>
#include <vector>

class MirrorScreenBounds
{
public:
    struct Rect
    {
        float minX, minY, maxX, maxY;
    };

    // One entry for each of `threads` threads, all empty.
    void Reset(uint32_t threads);
    // Widens the thread's entry by a point; a thread beyond the entries is
    // ignored.
    void Add(uint32_t thread, float x, float y);
    // Whether any thread added a point, and the rectangle around them all.
    bool Fold(Rect& rect) const;

private:
    std::vector<Rect> m_kEntries;
    std::vector<uint8_t> m_kSeen;
};
