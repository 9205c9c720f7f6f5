/*
 * Exercises RecordingDevice9, a Direct3D 9 device that keeps its resources in plain memory and
 * writes the calls made on it as text to a D3D9CallLog. The tests drive it through the ordinary
 * interfaces, then compare the log's lines, read state back or look into locked memory. Through
 * the same log they also make chosen calls fail. Each test gets a fresh device from the fixture
 * and releases the objects it creates before the fixture releases the device.
 */
#include "platform/d3d9/recording/RecordingDevice9.h"
#include "platform/d3d9/D3D9Perf.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {
// A device released at the end of the test.
struct RecordingDeviceFixture : ::testing::Test
{
    // Gives up the reference that came with new; COM objects are released, not deleted.
    ~RecordingDeviceFixture() override { device->Release(); }

    // Must stay above log: members are initialised in the order of their declaration, and log is
    // taken from device.
    RecordingDevice9* device = new RecordingDevice9;
    D3D9CallLog& log = device->GetLog();
};
} // namespace

TEST_F(RecordingDeviceFixture, RecordsEveryCallWithItsArgumentsInOrder)
{
    IDirect3DTexture9* texture = nullptr;
    IDirect3DVertexBuffer9* vertices = nullptr;
    IDirect3DIndexBuffer9* indices = nullptr;
    IDirect3DVertexDeclaration9* declaration = nullptr;
    // The device is given no element count and finds the end by D3DDECL_END, which the log counts
    // too, hence CreateVertexDeclaration(2).
    const D3DVERTEXELEMENT9 elements[] = {
        {0, 0, D3DDECLTYPE_FLOAT3, D3DDECLMETHOD_DEFAULT, D3DDECLUSAGE_POSITION, 0}, D3DDECL_END};
    // The logged length of 3 covers the version token, the middle token and the end token.
    const DWORD shaderTokens[] = {D3DVS_VERSION(1, 1), 0x12345678, D3DVS_END()};
    IDirect3DVertexShader9* shader = nullptr;
    const float constants[] = {1, 2, 3, 4};
    const D3DRECT clearRect = {0, 0, 8, 8};

    ASSERT_EQ(device->CreateTexture(64, 32, 0, 0, D3DFMT_DXT1, D3DPOOL_MANAGED, &texture, nullptr),
              D3D_OK);
    ASSERT_EQ(
        device->CreateVertexBuffer(96, D3DUSAGE_WRITEONLY, 0, D3DPOOL_MANAGED, &vertices, nullptr),
        D3D_OK);
    ASSERT_EQ(device->CreateIndexBuffer(12, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices, nullptr),
              D3D_OK);
    ASSERT_EQ(device->CreateVertexDeclaration(elements, &declaration), D3D_OK);
    ASSERT_EQ(device->CreateVertexShader(shaderTokens, &shader), D3D_OK);
    device->BeginScene();
    device->Clear(1, &clearRect, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF808080, 1.0f, 0);
    device->SetRenderState(D3DRS_ZENABLE, D3DZB_TRUE);
    device->SetTextureStageState(0, D3DTSS_COLOROP, D3DTOP_MODULATE);
    device->SetSamplerState(0, D3DSAMP_MINFILTER, D3DTEXF_LINEAR);
    device->SetTexture(0, texture);
    device->SetVertexDeclaration(declaration);
    device->SetVertexShader(shader);
    // The last argument counts vectors of four floats, not floats, so a count of 1 logs all four
    // numbers.
    device->SetVertexShaderConstantF(4, constants, 1);
    device->SetStreamSource(0, vertices, 0, 12);
    device->SetIndices(indices);
    device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 8, 0, 2);
    device->SetTexture(0, nullptr);
    device->EndScene();
    device->Present(nullptr, nullptr, nullptr, nullptr);

    // Enums, flags and colours are logged as decimal numbers: 827611204 is the FourCC of DXT1,
    // 4286611584 is 0xFF808080, and the clear flags 1 and 2 combine to 3. Objects appear as their
    // kind and a number, and the pointers that receive new objects are left out.
    const std::vector<std::string> expected = {
        "CreateTexture(64, 32, 0, 0, 827611204, 1)",
        "CreateVertexBuffer(96, 8, 0, 1)",
        "CreateIndexBuffer(12, 0, 101, 1)",
        "CreateVertexDeclaration(2)",
        "CreateVertexShader(3)",
        "BeginScene()",
        "Clear(1, {{0 0 8 8}}, 3, 4286611584, 1, 0)",
        "SetRenderState(7, 1)",
        "SetTextureStageState(0, 1, 4)",
        "SetSamplerState(0, 6, 2)",
        "SetTexture(0, texture1)",
        "SetVertexDeclaration(declaration1)",
        "SetVertexShader(vertexshader1)",
        "SetVertexShaderConstantF(4, {1 2 3 4}, 1)",
        "SetStreamSource(0, vertexbuffer1, 0, 12)",
        "SetIndices(indexbuffer1)",
        "DrawIndexedPrimitive(4, 0, 0, 8, 0, 2)",
        "SetTexture(0, null)",
        "EndScene()",
        "Present(null, null, null, null)",
    };
    EXPECT_EQ(log.GetCalls(), expected);
    // Zero levels asked for the full chain. The longer side decides its length: 64, 32, 16, 8, 4,
    // 2, 1 makes 7, with the shorter side staying at 1 once it gets there.
    EXPECT_EQ(texture->GetLevelCount(), 7u); // 64x32 down to 1x1

    // The list type is spelled out because the pointers have different types, from which a braced
    // list could not deduce one.
    for (IUnknown* object :
         std::initializer_list<IUnknown*>{texture, vertices, indices, declaration, shader})
    {
        object->Release();
    }
}

// The device must skip comments by their length instead of stopping at the first end token. In
// 0x0002FFFE the low word marks a comment and the high word gives its two tokens, so the real end
// is the fifth token and the size is 20 bytes. A plain search would stop at the third token, after
// 12 bytes.
TEST_F(RecordingDeviceFixture, ShaderKeepsItsCommentDataThatLooksLikeAnEndToken)
{
    // A comment block of two tokens, the first of them equal to the end token.
    const DWORD tokens[] = {D3DVS_VERSION(2, 0), 0x0002FFFE, D3DVS_END(), 7, D3DVS_END()};
    IDirect3DVertexShader9* shader = nullptr;
    ASSERT_EQ(device->CreateVertexShader(tokens, &shader), D3D_OK);
    UINT size = 0;
    // With a null buffer GetFunction only reports the size in bytes.
    ASSERT_EQ(shader->GetFunction(nullptr, &size), D3D_OK);
    EXPECT_EQ(size, sizeof tokens);
    shader->Release();
}

TEST_F(RecordingDeviceFixture, CallMadeToFailReturnsItsResultAndChangesNothing)
{
    // The last argument limits how many calls fail. Without it, as on the next line, the call goes
    // on failing until StopFailing.
    log.FailCall("SetRenderState", D3DERR_INVALIDCALL, 1);
    log.FailCall("CreateTexture", D3DERR_OUTOFVIDEOMEMORY);
    IDirect3DTexture9* texture = nullptr;

    EXPECT_EQ(device->SetRenderState(D3DRS_FOGENABLE, TRUE), D3DERR_INVALIDCALL);
    // Starts at 7 so that the 0 below must have been written by GetRenderState, which shows that
    // the failed set left the state alone.
    DWORD value = 7;
    EXPECT_EQ(device->GetRenderState(D3DRS_FOGENABLE, &value), D3D_OK);
    EXPECT_EQ(value, 0u);
    EXPECT_EQ(device->SetRenderState(D3DRS_FOGENABLE, TRUE), D3D_OK); // only once
    EXPECT_EQ(device->GetRenderState(D3DRS_FOGENABLE, &value), D3D_OK);
    EXPECT_EQ(value, 1u);
    // Two rounds show that a failure without a count does not wear off.
    for (int i = 0; i < 2; ++i)
    {
        EXPECT_EQ(
            device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
            D3DERR_OUTOFVIDEOMEMORY);
        EXPECT_EQ(texture, nullptr);
    }
    log.StopFailing("CreateTexture");
    EXPECT_EQ(
        device->CreateTexture(4, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
        D3D_OK);
    // Two sets, two gets and three creates make 7; FailCall and StopFailing add no lines of their
    // own.
    EXPECT_EQ(log.GetCalls().size(), 7u); // the failed calls are recorded too
    texture->Release();
}

TEST_F(RecordingDeviceFixture, LockedSurfaceMemoryKeepsWhatWasWritten)
{
    IDirect3DSurface9* surface = nullptr;
    ASSERT_EQ(device->CreateOffscreenPlainSurface(8, 4, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM,
                                                  &surface, nullptr),
              D3D_OK);
    D3DLOCKED_RECT locked;
    // Right and bottom are exclusive, so this covers columns 2 and 3 of rows 1 and 2.
    const RECT corner = {2, 1, 4, 3};
    ASSERT_EQ(surface->LockRect(&locked, &corner, 0), D3D_OK);
    // The pitch is that of the whole surface, 8 pixels of 4 bytes, not that of the locked
    // rectangle.
    EXPECT_EQ(locked.Pitch, 32);
    // pBits points at the rectangle's corner, so these 8 bytes are pixels 2 and 3 of row 1.
    std::memset(locked.pBits, 0xAB, 8);
    EXPECT_EQ(surface->LockRect(&locked, nullptr, 0), D3DERR_INVALIDCALL); // already locked
    ASSERT_EQ(surface->UnlockRect(), D3D_OK);
    EXPECT_EQ(surface->UnlockRect(), D3DERR_INVALIDCALL);

    ASSERT_EQ(surface->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    const BYTE* bytes = static_cast<const BYTE*>(locked.pBits);
    // Seen from the surface's start, row 1 begins at byte 32 and column 2 lies 8 bytes further, so
    // bytes 40 to 47 were written. Byte 48 is the next pixel, and byte 8 is the same column one
    // row up.
    EXPECT_EQ(bytes[32 + 8], 0xAB);
    EXPECT_EQ(bytes[32 + 15], 0xAB);
    EXPECT_EQ(bytes[32 + 16], 0x00);
    EXPECT_EQ(bytes[8], 0x00);
    surface->UnlockRect();

    // Right is 9 on a surface 8 wide. The lock is refused but still logged.
    const RECT outside = {6, 0, 9, 1};
    EXPECT_EQ(surface->LockRect(&locked, &outside, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(log.GetCalls().back(), "LockRect(surface1, {6 0 9 1}, 0)");
    surface->Release();
}

TEST_F(RecordingDeviceFixture, ClearFillsTheRenderTargetAndItsDataCanBeRead)
{
    // The second rectangle reaches past the 640x480 target and must be clipped, which leaves
    // pixels 638 and 639 of the last row.
    const D3DRECT rects[] = {{2, 1, 4, 2}, {638, 479, 700, 500}};
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF102030, 1.0f, 0);
    device->Clear(2, rects, D3DCLEAR_TARGET, 0x80FFFFFF, 1.0f, 0);
    // Clears depth only; if it touched the colours, every pixel read below would be 0.
    device->Clear(0, nullptr, D3DCLEAR_ZBUFFER, 0x00000000, 1.0f, 0);

    IDirect3DSurface9* copy = nullptr;
    // GetRenderTargetData copies into a system memory surface and needs the size and format of the
    // target; the 8x8 surface further down is refused for its size.
    ASSERT_EQ(device->CreateOffscreenPlainSurface(640, 480, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM,
                                                  &copy, nullptr),
              D3D_OK);
    IDirect3DSurface9* backBuffer = nullptr;
    device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &backBuffer);
    ASSERT_EQ(device->GetRenderTargetData(backBuffer, copy), D3D_OK);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(copy->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    // Steps between rows by the pitch, and copies the pixel out with memcpy because pBits is
    // untyped memory.
    auto pixel = [&](int x, int y) {
        D3DCOLOR value;
        std::memcpy(&value, static_cast<const BYTE*>(locked.pBits) + y * locked.Pitch + x * 4, 4);
        return value;
    };
    EXPECT_EQ(pixel(0, 0), 0xFF102030u);
    EXPECT_EQ(pixel(2, 1), 0x80FFFFFFu);
    EXPECT_EQ(pixel(3, 1), 0x80FFFFFFu);
    // Column 4 is the first rectangle's exclusive right edge, so it keeps the colour of the full
    // clear.
    EXPECT_EQ(pixel(4, 1), 0xFF102030u);
    EXPECT_EQ(pixel(639, 479), 0x80FFFFFFu);
    copy->UnlockRect();

    IDirect3DSurface9* small = nullptr;
    device->CreateOffscreenPlainSurface(8, 8, D3DFMT_X8R8G8B8, D3DPOOL_SYSTEMMEM, &small, nullptr);
    EXPECT_EQ(device->GetRenderTargetData(backBuffer, small), D3DERR_INVALIDCALL);
    // GetBackBuffer hands out a reference of its own, so the back buffer is released along with
    // the created surfaces.
    for (IDirect3DSurface9* surface : {copy, backBuffer, small})
    {
        surface->Release();
    }
}

TEST_F(RecordingDeviceFixture, TextureLevelsAndBuffersAreMemoryOfTheirSize)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(device->CreateTexture(16, 16, 2, 0, D3DFMT_DXT5, D3DPOOL_MANAGED, &texture, nullptr),
              D3D_OK);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(texture->LockRect(1, &locked, nullptr, 0), D3D_OK);
    EXPECT_EQ(locked.Pitch, 32); // two 16-byte blocks a row at 8x8
    texture->UnlockRect(1);
    // Two levels were made, 0 and 1. Unlike a bad rectangle, a level that does not exist leaves no
    // line in the log, so the unlock is still the last entry.
    EXPECT_EQ(texture->LockRect(2, &locked, nullptr, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(log.GetCalls().back(), "UnlockRect(texture1/1)");
    texture->Release();

    IDirect3DIndexBuffer9* buffer = nullptr;
    ASSERT_EQ(device->CreateIndexBuffer(16, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &buffer, nullptr),
              D3D_OK);
    void* data = nullptr;
    // Offset 8 plus size 8 ends exactly at the buffer's 16 bytes; a size of 9 runs one byte over
    // and is refused.
    EXPECT_EQ(buffer->Lock(8, 8, &data, 0), D3D_OK);
    EXPECT_EQ(buffer->Unlock(), D3D_OK);
    EXPECT_EQ(buffer->Lock(8, 9, &data, 0), D3DERR_INVALIDCALL);
    EXPECT_EQ(buffer->Lock(0, 0, &data, D3DLOCK_DISCARD), D3D_OK); // whole buffer
    buffer->Unlock();
    EXPECT_EQ(log.GetCalls().back(), "Unlock(indexbuffer1)");
    buffer->Release();

    IDirect3DVolumeTexture9* volume = nullptr;
    ASSERT_EQ(device->CreateVolumeTexture(4, 4, 4, 0, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &volume,
                                          nullptr),
              D3D_OK);
    // Zero levels give the full chain again: 4, 2, 1.
    EXPECT_EQ(volume->GetLevelCount(), 3u);
    D3DLOCKED_BOX box;
    // D3DBOX lists left, top, right, bottom, then front and back, so this spans slices 2 and 3.
    const D3DBOX inner = {1, 1, 3, 3, 2, 4};
    ASSERT_EQ(volume->LockBox(0, &box, &inner, 0), D3D_OK);
    // Both pitches describe the whole level, not the box: 4 pixels of 4 bytes make a row of 16,
    // and 4 rows a slice of 64.
    EXPECT_EQ(box.RowPitch, 16);
    EXPECT_EQ(box.SlicePitch, 64);
    EXPECT_EQ(log.GetCalls().back(), "LockBox(volumetexture1/0, {1 1 3 3 2 4}, 0)");
    volume->UnlockBox(0);
    volume->Release();

    IDirect3DCubeTexture9* cube = nullptr;
    ASSERT_EQ(device->CreateCubeTexture(8, 1, 0, D3DFMT_R5G6B5, D3DPOOL_MANAGED, &cube, nullptr),
              D3D_OK);
    ASSERT_EQ(cube->LockRect(D3DCUBEMAP_FACE_NEGATIVE_Z, 0, &locked, nullptr, 0), D3D_OK);
    // 8 pixels of 2 bytes each. The log names the level by texture, face and level, and the
    // negative Z face is 5.
    EXPECT_EQ(locked.Pitch, 16);
    EXPECT_EQ(log.GetCalls().back(), "LockRect(cubetexture1/5/0, null, 0)");
    cube->Release(); // a locked level goes with its texture

    IDirect3DTexture9* huge = nullptr;
    // 16384 x 16384 pixels of 16 bytes are exactly 4 GiB, a size that would wrap to 0 in 32 bits.
    // Running out of memory and a bad argument, such as the zero width below, give different
    // errors.
    EXPECT_EQ(device->CreateTexture(16384, 16384, 1, 0, D3DFMT_A32B32G32R32F, D3DPOOL_MANAGED,
                                    &huge, nullptr),
              D3DERR_OUTOFVIDEOMEMORY);
    EXPECT_EQ(device->CreateTexture(0, 4, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &huge, nullptr),
              D3DERR_INVALIDCALL);
}

TEST_F(RecordingDeviceFixture, GettersAnswerWhatWasSetAndResetStartsOver)
{
    IDirect3DSurface9* backBuffer = nullptr;
    ASSERT_EQ(device->GetRenderTarget(0, &backBuffer), D3D_OK);
    D3DSURFACE_DESC desc;
    backBuffer->GetDesc(&desc);
    EXPECT_EQ(desc.Width, 640u);
    EXPECT_EQ(desc.Format, D3DFMT_X8R8G8B8);
    // Direct3D 9 wants references to the back buffers given up before a Reset, which follows
    // below.
    backBuffer->Release();

    D3DMATRIX view;
    view.m[3][0] = 5.0f;
    device->SetTransform(D3DTS_VIEW, &view);
    D3DMATRIX read;
    device->GetTransform(D3DTS_VIEW, &read);
    EXPECT_EQ(read.m[3][0], 5.0f);
    device->GetTransform(D3DTS_PROJECTION, &read);
    EXPECT_EQ(read.m[2][2], 1.0f); // never set: identity
    device->SetSamplerState(3, D3DSAMP_ADDRESSU, D3DTADDRESS_CLAMP);
    DWORD value = 0;
    device->GetSamplerState(3, D3DSAMP_ADDRESSU, &value);
    EXPECT_EQ(value, DWORD{D3DTADDRESS_CLAMP});

    D3DPRESENT_PARAMETERS parameters = RecordingDevice9::DefaultParameters();
    parameters.BackBufferWidth = 320;
    parameters.BackBufferCount = 0;
    ASSERT_EQ(device->Reset(&parameters), D3D_OK);
    // Reset writes the count it used back into the caller's structure: 0 is taken as 1.
    EXPECT_EQ(parameters.BackBufferCount, 1u);
    device->GetSamplerState(3, D3DSAMP_ADDRESSU, &value);
    // The variable still held the clamp value, so this 0 was read from the device and shows that
    // Reset drops sampler states.
    EXPECT_EQ(value, 0u);
    D3DVIEWPORT9 viewport;
    device->GetViewport(&viewport);
    // The viewport follows the new back buffer width without a SetViewport call.
    EXPECT_EQ(viewport.Width, 320u);

    device->SetSoftwareVertexProcessing(TRUE);
    EXPECT_EQ(device->GetSoftwareVertexProcessing(), TRUE);

    log.FailCall("TestCooperativeLevel", D3DERR_DEVICELOST);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
}

TEST_F(RecordingDeviceFixture, PerformanceMarkersLandInTheNewestLivingDevicesList)
{
    // Leaves the markers as the only lines in the list, so the sizes checked below count nothing
    // else.
    log.ClearCalls();
    EXPECT_EQ(D3DPERF_SetMarker(0xFF00FF00, u"starting alpha blended objects..."), 0);
    EXPECT_EQ(log.GetCalls(),
              (std::vector<std::string>{
                  "D3DPERF_SetMarker(4278255360, \"starting alpha blended objects...\")"}));

    // From here on markers go to this device, and the fixture's list stays at its one line.
    RecordingDevice9* newer = new RecordingDevice9;
    D3DPERF_SetMarker(0, u"second");
    EXPECT_EQ(log.GetCalls().size(), 1u);
    EXPECT_EQ(newer->GetLog().GetCalls().back(), "D3DPERF_SetMarker(0, \"second\")");
    newer->Release();
    // With the newest device gone the markers are dropped.
    D3DPERF_SetMarker(0, u"third");
    // The fixture's device is still alive, yet markers do not fall back to it.
    EXPECT_EQ(log.GetCalls().size(), 1u);
    EXPECT_EQ(D3DPERF_GetMarkerLog(), nullptr);
}

TEST_F(RecordingDeviceFixture, QueryAnswersTheGivenFiguresAndCanBeHeldNotReady)
{
    D3DDEVINFO_RESOURCEMANAGER given;
    given.stats[D3DRTYPE_TEXTURE].WorkingSet = 7;
    device->SetResourceManagerAnswer(given);
    IDirect3DQuery9* query = nullptr;
    ASSERT_EQ(device->CreateQuery(D3DQUERYTYPE_RESOURCEMANAGER, &query), D3D_OK);
    // S_FALSE means not ready and is a success code, so a caller has to compare with it; FAILED
    // would not notice it.
    device->GetLog().FailCall("GetData", S_FALSE, 1);
    D3DDEVINFO_RESOURCEMANAGER read;
    EXPECT_EQ(query->Issue(D3DISSUE_END), D3D_OK);
    EXPECT_EQ(query->GetData(&read, sizeof(read), D3DGETDATA_FLUSH), S_FALSE);
    ASSERT_EQ(query->GetData(&read, sizeof(read), D3DGETDATA_FLUSH), D3D_OK);
    EXPECT_EQ(read.stats[D3DRTYPE_TEXTURE].WorkingSet, 7u);
    // 352 is the size of the structure in bytes. The poll that was not ready is logged like the
    // one that answered, and setting the answer leaves no line.
    EXPECT_EQ(device->GetLog().GetCalls(),
              (std::vector<std::string>{"CreateQuery(5)", "Issue(1)", "GetData(352, 1)",
                                        "GetData(352, 1)"}));
    query->Release();
}
