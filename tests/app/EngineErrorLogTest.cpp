/*
 * Checks that errors raised inside the engine and the texture loader reach the application's log
 * between InstallEngineErrorLog and RemoveEngineErrorLog. Each test feeds in broken data, checks
 * the failure result and then compares the captured console lines. The refusals go to the console
 * list, and the first test also shows that the error list stays empty.
 */
#include "app/EngineErrorLog.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/renderer/dx9/textures/NiDX9ImageDecoder.h"
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3dx9/images/D3DX9Tex.h"
#include "platform/d3dx9/images/D3DXImageDecoderLink.h"
#include "platform/d3dx9/shaders/D3DX9Shader.h"
#include "platform/win32/FileSystem.h"
#include "support/CapturedLog.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(EngineErrorLog, EngineRefusalsArriveInTheLog)
{
    CapturedLog log;
    InstallEngineErrorLog();
    NiSceneStream stream;
    const char junk[] = "no scene here\n";
    // The length leaves out the terminating zero, so the stream gets only the visible text.
    EXPECT_FALSE(stream.LoadFromBuffer(junk, sizeof(junk) - 1));
    RemoveEngineErrorLog();
    // The same data fails again after the removal, and the single line expected below shows that
    // this second refusal was not logged.
    EXPECT_FALSE(stream.LoadFromBuffer(junk, sizeof(junk) - 1));

    EXPECT_TRUE(log.errors.empty());
    EXPECT_EQ(log.console, std::vector<std::string>{"<memory>: Not a NIF file"});
}

// Each texture file the loader refuses is one console line with its name and the reason;
// a missing file is no refusal.
TEST(EngineErrorLog, RefusedTextureFilesAreLoggedWithNameAndReason)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        const char* reason;
    };
    const std::string pngSignature = "\x89PNG\r\n\x1a\n";
    // The first four files have content but no usable image; the PNG case, for example, has a
    // correct signature followed by filler. The last one is empty and has a reason of its own.
    const Case cases[] = {
        {"cut.dds", "DDS nothing more", "not a DDS file"},
        {"noise.png", pngSignature + std::string(40, 'x'), "the image decoder refused the file"},
        {"photo.jpg", "\xFF\xD8\xFF\xE0 no picture here", "the image decoder refused the file"},
        {"short.tga", "tga", "the image decoder refused the file"},
        {"empty.tga", "", "the file is empty or larger than 256 MB"},
    };
    TempFolder folder;
    RecordingDevice9* device = new RecordingDevice9();
    // The decoder link is global, like the error log, so both are taken back at the end of the
    // test. It must be set before the loop, whose expected reasons come from the decoder.
    D3DXSetImageDecoder(&NiDX9ImageDecoder::Get());
    CapturedLog log;
    InstallEngineErrorLog();
    for (const Case& c : cases)
    {
        log.console.clear();
        const std::string path = folder.Write(c.name, c.bytes).string();
        IDirect3DTexture9* texture = nullptr;
        EXPECT_EQ(
            D3DXCreateTextureFromFileW(device, platform::FromHostPath(path).c_str(), &texture),
            D3DXERR_INVALIDDATA)
            << c.name;
        EXPECT_EQ(log.console, std::vector<std::string>{path + ": " + c.reason}) << c.name;
    }
    log.console.clear();
    IDirect3DTexture9* texture = nullptr;
    const std::string missing = (folder.Path() / "missing.dds").string();
    // A file that does not exist gives D3DERR_NOTFOUND instead of D3DXERR_INVALIDDATA, and the
    // console must stay empty.
    EXPECT_EQ(D3DXCreateTextureFromFileExA(device, missing.c_str(), 0, 0, D3DX_DEFAULT, 0,
                                           D3DFMT_UNKNOWN, D3DPOOL_MANAGED, D3DX_DEFAULT,
                                           D3DX_DEFAULT, 0, nullptr, nullptr, &texture),
              D3DERR_NOTFOUND);
    EXPECT_TRUE(log.console.empty());
    RemoveEngineErrorLog();
    D3DXSetImageDecoder(nullptr);
    // The device is reference counted, so it is given up with Release and not with delete.
    device->Release();
}
