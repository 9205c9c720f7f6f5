// Writes the game's cursors and the cursor_file fuzz target's seeds:
//   tolvenar_cursor_assets <data folder> [<fuzz corpus root>]
// The data folder gets one cursor file per cursor index in "cursor" (".ani"
// for the animated "load" and "drag", ".cur" for the others) and the cursor
// sheet "system" of the rendered cursor in "cast/cursor": a 256 x 64 TGA whose
// cell at (160, 32) holds an arrow with its tip on the hot spot (10, 6).
#include "CursorWriter.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {
namespace fs = std::filesystem;
using cursorwriter::Bytes;
using cursorwriter::Image;

// Missing parent folders are created first, because an ofstream creates only the file itself. An
// existing file is replaced. If the open fails, the write does nothing and the stream's failed
// state comes back as false.
bool WriteFile(const fs::path& path, const Bytes& bytes)
{
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

// Each frame is a complete ".cur" file of its own, carrying the same hot spot, since the ".ani"
// wraps whole files as its frames. Without a sequence the three frames play in order at 10
// sixtieths of a second each, so one turn takes half a second.
Bytes SpinnerFrames(uint32_t hotX, uint32_t hotY)
{
    std::vector<Bytes> frames;
    for (const uint32_t color : {0xFF3060C0u, 0xFF30A060u, 0xFFC06030u})
    {
        frames.push_back(
            cursorwriter::CursorFileBytes({cursorwriter::FilledImage(32, 32, color, hotX, hotY)}));
    }
    return cursorwriter::AnimatedCursorBytes(frames, 10);
}

bool WriteCursors(const fs::path& data)
{
    static const char* const kStill[] = {"standard",
                                         "over",
                                         "pressed",
                                         "sell",
                                         "zoomin",
                                         "zoomout",
                                         "erase",
                                         "noactionpossible",
                                         "rotate",
                                         "moveinfluencearea",
                                         "objectbeneathmouse",
                                         "target",
                                         "level",
                                         "buildup",
                                         "builddown",
                                         "grip"};
    bool ok = true;
    uint32_t color = 0xFFE0E0E0;
    for (const char* name : kStill)
    {
        const Image arrow = cursorwriter::ArrowImage(color);
        // The write stands left of "&& ok" so that an earlier failure doesn't short-circuit it:
        // the remaining files are still tried, and one failure still makes the result false.
        ok = WriteFile(data / "cursor" / (std::string(name) + ".cur"),
                       cursorwriter::CursorFileBytes({arrow})) &&
             ok;
        // Gives each cursor its own tint. No byte borrows from the next over the 16 names: the
        // last one, "grip", gets 0xFF68A468, still opaque.
        color -= 0x00080408;
    }
    ok = WriteFile(data / "cursor" / "load.ani", SpinnerFrames(16, 16)) && ok;
    ok = WriteFile(data / "cursor" / "drag.ani", SpinnerFrames(8, 8)) && ok;

    Image sheet{256, 64, 0, 0, std::vector<uint32_t>(256 * 64, 0)};
    // At 22 pixels the arrow fits the 32 pixel cell exactly to the right of the hot spot: 10 + 22
    // = 32.
    const Image arrow = cursorwriter::ArrowImage(0xFFFFFFFF, 22);
    for (uint32_t y = 0; y < arrow.height; ++y)
    {
        for (uint32_t x = 0; x < arrow.width; ++x)
        {
            // Cell origin plus hot spot plus arrow pixel: the tip (0, 0) lands at column 170, row
            // 38, index 38 * 256 + 170 = 9898.
            sheet.pixels[(32 + 6 + y) * 256 + 160 + 10 + x] = arrow.pixels[y * arrow.width + x];
        }
    }
    return WriteFile(data / "cast" / "cursor" / "system.tga", cursorwriter::TgaBytes(sheet)) && ok;
}

bool WriteSeeds(const fs::path& corpus)
{
    const fs::path folder = corpus / "cursor_file";
    const Image small = cursorwriter::FilledImage(8, 8, 0xFF808080, 3, 4);
    const Bytes still = cursorwriter::CursorFileBytes({small});
    // The grey turns white at 1 bit: 3 * 128 = 384 is above the writer's threshold of 381.
    const Bytes mono = cursorwriter::CursorFileBytes({small}, 1);
    // Plays mono, still, mono for 3, 4 and 5 sixtieths, so there are more steps than frames.
    const Bytes sequenced =
        cursorwriter::AnimatedCursorBytes({still, mono}, 6, {1, 0, 1}, {3, 4, 5});
    bool ok = WriteFile(folder / "still_32bit.cur", still);
    ok = WriteFile(folder / "mono_1bit.cur", mono) && ok;
    ok = WriteFile(folder / "two_sizes.cur",
                   cursorwriter::CursorFileBytes({small, cursorwriter::ArrowImage(0xFF00FF00)})) &&
         ok;
    ok = WriteFile(folder / "animated.ani", cursorwriter::AnimatedCursorBytes({still, mono}, 8)) &&
         ok;
    ok = WriteFile(folder / "sequenced.ani", sequenced) && ok;
    // Cut short inside the pixels, and inside the frame list.
    ok = WriteFile(folder / "truncated.cur", Bytes(still.begin(), still.end() - 40)) && ok;
    // The last 100 bytes lie within the second frame's 134, while the RIFF, list and frame sizes
    // still state the full lengths.
    return WriteFile(folder / "truncated.ani", Bytes(sequenced.begin(), sequenced.end() - 100)) &&
           ok;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
    {
        std::fprintf(stderr, "usage: %s <data folder> [<fuzz corpus root>]\n", argv[0]);
        return 2;
    }
    bool ok = WriteCursors(argv[1]);
    if (argc > 2)
    {
        // The seeds are written even when a cursor failed.
        ok = WriteSeeds(argv[2]) && ok;
    }
    return ok ? 0 : 1;
}
