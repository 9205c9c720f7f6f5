/*
 * Tests the OpenGL implementation of the Direct3D 9 device by drawing small scenes and reading
 * back pixels. Most tests clear the target, set a few states, draw with DrawRectT or a primitive
 * call and compare single pixels or the list of lit ones. They concentrate on points where the two
 * interfaces differ: byte order, row order, pixel centres, winding, depth range and scissor
 * origin. Others follow resources through copies, queries and a lost device, or check that bad
 * calls return an error. Objects created by a test are released by it.
 */
#include "platform/d3d9/GLDeviceFixture.h"

#include <cstring>

namespace {

D3DMATRIX GLTestTranslation(float x, float y, float z)
{
    D3DMATRIX m;
    for (int i = 0; i < 4; ++i)
    {
        m.m[i][i] = 1.0f;
    }
    // Row vectors: the translation is the last row.
    m.m[3][0] = x;
    m.m[3][1] = y;
    m.m[3][2] = z;
    return m;
}

// The pixels of a colour other than the background.
std::vector<std::pair<UINT, UINT>> GLTestLitPixels(const std::vector<DWORD>& pixels, UINT size,
                                                   DWORD background)
{
    std::vector<std::pair<UINT, UINT>> lit;
    for (UINT i = 0; i < pixels.size(); ++i)
    {
        if (pixels[i] != background)
        {
            // Pixels are stored row after row, so with a size of 64 index 650 is column 10 of row
            // 10. The list starts with the topmost row, which the scissor test relies on for its
            // first and last entry.
            lit.emplace_back(i % size, i / size);
        }
    }
    return lit;
}

} // namespace

using GLDevice9Test = GLDeviceFixture;

TEST_F(GLDevice9Test, ClearIsReadBackInDirect3DByteOrderTopRowFirst)
{
    ASSERT_EQ(device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF336699, 1.0f, 0),
              D3D_OK);
    // Right and bottom are exclusive, so this covers row 0 only. If the rows were flipped, the
    // second colour would appear in the last row instead.
    const D3DRECT topRow = {0, 0, LONG(kSize), 1};
    ASSERT_EQ(device->Clear(1, &topRow, D3DCLEAR_TARGET, 0xFF102030, 1.0f, 0), D3D_OK);

    IDirect3DSurface9* back = nullptr;
    ASSERT_EQ(device->GetBackBuffer(0, 0, D3DBACKBUFFER_TYPE_MONO, &back), D3D_OK);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(back->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
    const BYTE* row1 = static_cast<const BYTE*>(locked.pBits) + locked.Pitch;
    // A8R8G8B8 is a little-endian 32-bit value, so 0xFF336699 lies in memory as blue 99, green 66,
    // red 33, alpha FF.
    EXPECT_EQ(std::vector<BYTE>(row1, row1 + 4), (std::vector<BYTE>{0x99, 0x66, 0x33, 0xFF}));
    const BYTE* row0 = static_cast<const BYTE*>(locked.pBits);
    EXPECT_EQ(std::vector<BYTE>(row0, row0 + 4), (std::vector<BYTE>{0x30, 0x20, 0x10, 0xFF}));
    EXPECT_EQ(back->UnlockRect(), D3D_OK);
    // GetBackBuffer hands out a reference that the caller has to give back.
    back->Release();
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3D_OK);
}

TEST_F(GLDevice9Test, PretransformedQuadBetweenHalfPixelsLightsOnlyThePixelItCovers)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    // Direct3D 9 puts the centre of pixel 10 at 10.0, in the middle of this quad, and its
    // neighbours at 9.0 and 11.0 outside. OpenGL puts it at 10.5, right on the edge, so without a
    // shift by half a pixel the wrong pixel or none could light up.
    DrawRectT(9.5f, 9.5f, 10.5f, 10.5f, 0xFFFFFFFF);
    const std::vector<std::pair<UINT, UINT>> lit =
        GLTestLitPixels(ReadBackBuffer(), kSize, 0xFF000000);
    ASSERT_EQ(lit.size(), 1u);
    EXPECT_EQ(lit[0], std::make_pair(10u, 10u));
}

TEST_F(GLDevice9Test, TextureModulatesDiffuseColourInTheDefaultStage)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(
        device->CreateTexture(2, 2, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
        D3D_OK);
    D3DLOCKED_RECT locked;
    ASSERT_EQ(texture->LockRect(0, &locked, nullptr, 0), D3D_OK);
    for (int y = 0; y < 2; ++y)
    {
        const DWORD texels[2] = {0xFFC86432, 0xFFC86432};
        // Copied row by row, because Pitch may be larger than the eight bytes of two texels.
        std::memcpy(static_cast<BYTE*>(locked.pBits) + y * locked.Pitch, texels, sizeof(texels));
    }
    ASSERT_EQ(texture->UnlockRect(0), D3D_OK);
    device->SetTexture(0, texture);
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    // The products are about 100.4, 100 and 12.5, which gives 0x64, 0x64 and 0x0C. The tolerance
    // of 2 leaves room for rounding in the GL driver.
    DrawRectT(0, 0, float(kSize), float(kSize), 0xFF80FF40);
    // 0xC8 * 0x80 / 255, 0x64 * 0xFF / 255, 0x32 * 0x40 / 255.
    EXPECT_PRED3(GLTestColoursNear, Pixel(20, 30), 0xFF64640Cu, 2);
    // Unbound before the release, so the device does not keep the texture for later draws.
    device->SetTexture(0, nullptr);
    texture->Release();
}

TEST_F(GLDevice9Test, TranslationInTheLastRowMovesVerticesAsRowVectorsDo)
{
    // The vertices carry a colour but no normal, so lighting would replace the white that the test
    // looks for.
    device->SetRenderState(D3DRS_LIGHTING, FALSE);
    device->SetRenderState(D3DRS_ZENABLE, FALSE);
    device->SetFVF(kGLTestFvf);
    // The triangle is 0.1 wide, about three of the 64 pixels. That is why fewer than 20 lit pixels
    // are expected below: a matrix read the wrong way could also stretch the triangle over more of
    // the target.
    const GLTestVertex triangle[3] = {{-0.05f, 0.05f, 0.5f, 0xFFFFFFFF},
                                      {0.05f, 0.05f, 0.5f, 0xFFFFFFFF},
                                      {0.0f, -0.05f, 0.5f, 0xFFFFFFFF}};
    struct Case
    {
        float x, y;
        UINT pixelX, pixelY;
    };
    // Clip-space y points up; screen rows go down.
    const Case cases[] = {{0.0f, 0.0f, 32, 32}, {0.5f, 0.0f, 48, 32}, {0.0f, 0.5f, 32, 16}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "translation " << c.x << ", " << c.y);
        const D3DMATRIX world = GLTestTranslation(c.x, c.y, 0.0f);
        device->SetTransform(D3DTS_WORLD, &world);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        ASSERT_EQ(device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, triangle, sizeof(GLTestVertex)),
                  D3D_OK);
        const std::vector<DWORD> pixels = ReadBackBuffer();
        EXPECT_EQ(pixels[c.pixelY * kSize + c.pixelX], 0xFFFFFFFFu);
        EXPECT_EQ(GLTestLitPixels(pixels, kSize, 0xFF000000).size() < 20, true);
    }
}

TEST_F(GLDevice9Test, ClockwiseFacesAreFrontFacesForCulling)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    const GLTestVertexT clockwise[3] = {{0, 0, 0.5f, 1, 0xFFFF0000, 0, 0},
                                        {32, 0, 0.5f, 1, 0xFFFF0000, 0, 0},
                                        {0, 32, 0.5f, 1, 0xFFFF0000, 0, 0}};
    // Exchanging the last two corners reverses the winding and leaves the covered area as it is,
    // so pixel 5, 5 lies inside both triangles.
    const GLTestVertexT counter[3] = {clockwise[0], clockwise[2], clockwise[1]};
    device->SetFVF(kGLTestFvfT);
    struct Case
    {
        DWORD cull;
        bool clockwiseDrawn;
        bool counterDrawn;
    };
    // The cull mode names the winding that is dropped, not the one that is kept: D3DCULL_CCW
    // leaves the clockwise triangle.
    const Case cases[] = {
        {D3DCULL_CCW, true, false}, {D3DCULL_CW, false, true}, {D3DCULL_NONE, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "cull mode " << c.cull);
        device->SetRenderState(D3DRS_CULLMODE, c.cull);
        for (const auto* triangle : {clockwise, counter})
        {
            device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
            device->DrawPrimitiveUP(D3DPT_TRIANGLELIST, 1, triangle, sizeof(GLTestVertexT));
            const bool drawn = Pixel(5, 5) == 0xFFFF0000;
            // Compares the addresses of the two arrays to find out which triangle was just drawn.
            EXPECT_EQ(drawn, triangle == clockwise ? c.clockwiseDrawn : c.counterDrawn);
        }
    }
}

TEST_F(GLDevice9Test, DepthRunsFromZeroToOne)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 0.5f, 0);
    DrawRectT(0, 0, 16, 16, 0xFFFF0000, 0.6f); // behind the cleared depth
    DrawRectT(16, 0, 32, 16, 0xFF00FF00, 0.4f);
    DrawRectT(16, 0, 32, 16, 0xFF0000FF, 0.45f); // behind the green
    EXPECT_EQ(Pixel(8, 8), 0xFF000000u);
    EXPECT_EQ(Pixel(24, 8), 0xFF00FF00u);

    // The green quad left a depth of 0.4, and 0.45 now passes as the greater one. This also shows
    // that the blue quad refused before did not write its depth; otherwise 0.45 would meet 0.45
    // and fail.
    device->SetRenderState(D3DRS_ZFUNC, D3DCMP_GREATER);
    DrawRectT(16, 0, 32, 16, 0xFF0000FF, 0.45f);
    EXPECT_EQ(Pixel(24, 8), 0xFF0000FFu);
}

TEST_F(GLDevice9Test, AlphaTestAndBlending)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    // Alpha comes from the texture by default and none is set here, so the vertex colour is named
    // as its source.
    device->SetTextureStageState(0, D3DTSS_ALPHAARG1, D3DTA_DIFFUSE);
    device->SetRenderState(D3DRS_ALPHATESTENABLE, TRUE);
    device->SetRenderState(D3DRS_ALPHAFUNC, D3DCMP_GREATER);
    device->SetRenderState(D3DRS_ALPHAREF, 0x80);
    DrawRectT(0, 0, 8, 8, 0x80FFFFFF);  // equal to the reference: dropped
    DrawRectT(8, 0, 16, 8, 0x81FFFFFF); // above it: kept
    EXPECT_EQ(Pixel(4, 4), 0xFF000000u);
    EXPECT_EQ(Pixel(12, 4), 0x81FFFFFFu);

    device->SetRenderState(D3DRS_ALPHATESTENABLE, FALSE);
    device->SetRenderState(D3DRS_ALPHABLENDENABLE, TRUE);
    device->SetRenderState(D3DRS_SRCBLEND, D3DBLEND_SRCALPHA);
    device->SetRenderState(D3DRS_DESTBLEND, D3DBLEND_INVSRCALPHA);
    // Drawn over pixels that are still black: 255 * 128 / 255 leaves 128 in red, which is 0x80.
    // Alpha is masked out of the comparison because it is blended as well.
    DrawRectT(0, 8, 8, 16, 0x80FF0000);
    EXPECT_PRED3(GLTestColoursNear, Pixel(4, 12) & 0x00FFFFFF, 0x00800000u, 1);
}

TEST_F(GLDevice9Test, RenderTargetCopiesReachSystemMemory)
{
    IDirect3DSurface9* target = nullptr;
    IDirect3DSurface9* copy = nullptr;
    IDirect3DSurface9* memory = nullptr;
    ASSERT_EQ(device->CreateRenderTarget(16, 16, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, 0, FALSE,
                                         &target, nullptr),
              D3D_OK);
    ASSERT_EQ(device->CreateRenderTarget(8, 8, D3DFMT_A8R8G8B8, D3DMULTISAMPLE_NONE, 0, FALSE,
                                         &copy, nullptr),
              D3D_OK);
    ASSERT_EQ(device->CreateOffscreenPlainSurface(8, 8, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &memory,
                                                  nullptr),
              D3D_OK);
    ASSERT_EQ(device->SetRenderTarget(0, target), D3D_OK);
    // Only colour is cleared and copied on this small target, so it needs no depth surface.
    device->SetDepthStencilSurface(nullptr);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    // Marks one quarter in red on blue. After the copy, a flipped or shifted picture would show
    // the wrong colour in one of the two corners read below.
    const D3DRECT topLeft = {0, 0, 8, 8};
    device->Clear(1, &topLeft, D3DCLEAR_TARGET, 0xFFFF0000, 1.0f, 0);

    const RECT source = {0, 0, 16, 16};
    // Halves the picture from 16 to 8 pixels per side, so the red quarter shrinks to 4 by 4. Point
    // filtering keeps the colours unmixed, which allows exact comparisons.
    ASSERT_EQ(device->StretchRect(target, &source, copy, nullptr, D3DTEXF_POINT), D3D_OK);
    ASSERT_EQ(device->GetRenderTargetData(copy, memory), D3D_OK);
    // The destination has to lie in system memory, and a render target does not.
    EXPECT_EQ(device->GetRenderTargetData(copy, target), D3DERR_INVALIDCALL);
    // A level of a system-memory texture takes the copy too; one of the
    // default pool is no system memory.
    IDirect3DTexture9* memoryTexture = nullptr;
    IDirect3DTexture9* videoTexture = nullptr;
    IDirect3DSurface9* memoryLevel = nullptr;
    IDirect3DSurface9* videoLevel = nullptr;
    ASSERT_EQ(device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_SYSTEMMEM, &memoryTexture,
                                    nullptr),
              D3D_OK);
    ASSERT_EQ(
        device->CreateTexture(8, 8, 1, 0, D3DFMT_A8R8G8B8, D3DPOOL_DEFAULT, &videoTexture, nullptr),
        D3D_OK);
    ASSERT_EQ(memoryTexture->GetSurfaceLevel(0, &memoryLevel), D3D_OK);
    ASSERT_EQ(videoTexture->GetSurfaceLevel(0, &videoLevel), D3D_OK);
    ASSERT_EQ(device->GetRenderTargetData(copy, memoryLevel), D3D_OK);
    EXPECT_EQ(device->GetRenderTargetData(copy, videoLevel), D3DERR_INVALIDCALL);
    for (IDirect3DSurface9* read : {memory, memoryLevel})
    {
        D3DLOCKED_RECT locked;
        ASSERT_EQ(read->LockRect(&locked, nullptr, D3DLOCK_READONLY), D3D_OK);
        DWORD corners[2];
        std::memcpy(&corners[0], locked.pBits, 4);
        // Seven rows down and 28 bytes in, at four bytes per pixel, is pixel 7, 7: the corner
        // opposite the red one.
        std::memcpy(&corners[1], static_cast<BYTE*>(locked.pBits) + 7 * locked.Pitch + 28, 4);
        read->UnlockRect();
        EXPECT_EQ(corners[0], 0xFFFF0000u);
        EXPECT_EQ(corners[1], 0xFF0000FFu);
    }
    // The levels and their textures are separate references, and each is given back. Default-pool
    // resources left alive would make a later Reset fail, as the next test shows.
    videoLevel->Release();
    memoryLevel->Release();
    videoTexture->Release();
    memoryTexture->Release();
    memory->Release();
    copy->Release();
    target->Release();
}

TEST_F(GLDevice9Test, ResetIsRefusedWhileDefaultPoolResourcesLive)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(64, 0, 0, D3DPOOL_DEFAULT, &buffer, nullptr), D3D_OK);
    D3DPRESENT_PARAMETERS p = Parameters();
    // A refused Reset is not without effect: the device then reports that it still has to be
    // reset, and stays so until a Reset succeeds.
    EXPECT_EQ(device->Reset(&p), D3DERR_INVALIDCALL);
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    // Releasing the buffer is all it takes; the same parameters are accepted right after.
    buffer->Release();
    EXPECT_EQ(device->Reset(&p), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
}

TEST_F(GLDevice9Test, ManagedResourcesDrawTheSameAfterReset)
{
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(
        device->CreateTexture(1, 1, 1, 0, D3DFMT_X8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
        D3D_OK);
    D3DLOCKED_RECT locked;
    texture->LockRect(0, &locked, nullptr, 0);
    *static_cast<DWORD*>(locked.pBits) = 0x00406080;
    texture->UnlockRect(0);
    IDirect3DVertexBuffer9* buffer = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(4 * sizeof(GLTestVertexT), 0, kGLTestFvfT, D3DPOOL_MANAGED,
                                         &buffer, nullptr),
              D3D_OK);
    void* data = nullptr;
    buffer->Lock(0, 0, &data, 0);
    // The corners are white, so the drawn pixel is the texel itself. The texture format has no
    // alpha, so 0x00406080 reads back with 0xFF on top.
    const GLTestVertexT quad[4] = {{0, 0, 0.5f, 1, 0xFFFFFFFF, 0, 0},
                                   {64, 0, 0.5f, 1, 0xFFFFFFFF, 1, 0},
                                   {0, 64, 0.5f, 1, 0xFFFFFFFF, 0, 1},
                                   {64, 64, 0.5f, 1, 0xFFFFFFFF, 1, 1}};
    std::memcpy(data, quad, sizeof(quad));
    buffer->Unlock();

    // Texture, stream and vertex format are set on each call because Reset puts the device back to
    // its defaults.
    auto draw = [&] {
        device->SetTexture(0, texture);
        device->SetStreamSource(0, buffer, 0, sizeof(GLTestVertexT));
        device->SetFVF(kGLTestFvfT);
        device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
        EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLESTRIP, 0, 2), D3D_OK);
        return Pixel(40, 40);
    };
    EXPECT_EQ(draw(), 0xFF406080u);
    Gl().LoseDevice();
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICELOST);
    EXPECT_EQ(device->Present(nullptr, nullptr, nullptr, nullptr), D3DERR_DEVICELOST);
    D3DPRESENT_PARAMETERS p = Parameters();
    // While the device is lost, a Reset can't succeed. Only after RegainDevice does the state
    // change from lost to not reset, and then Reset brings it back to normal.
    EXPECT_EQ(device->Reset(&p), D3DERR_DEVICELOST);
    Gl().RegainDevice();
    EXPECT_EQ(device->TestCooperativeLevel(), D3DERR_DEVICENOTRESET);
    ASSERT_EQ(device->Reset(&p), D3D_OK);
    EXPECT_EQ(device->TestCooperativeLevel(), D3D_OK);
    // Neither resource was locked or filled again, so the same pixel shows that managed contents
    // were restored by the device.
    EXPECT_EQ(draw(), 0xFF406080u);
    buffer->Release();
    texture->Release();
}

TEST_F(GLDevice9Test, DrawsOutsideTheBuffersAreRefused)
{
    IDirect3DVertexBuffer9* buffer = nullptr;
    // Room for exactly three vertices. They are left unfilled, because only the return codes are
    // checked.
    ASSERT_EQ(device->CreateVertexBuffer(3 * sizeof(GLTestVertexT), 0, kGLTestFvfT, D3DPOOL_MANAGED,
                                         &buffer, nullptr),
              D3D_OK);
    IDirect3DIndexBuffer9* indices = nullptr;
    ASSERT_EQ(device->CreateIndexBuffer(6, 0, D3DFMT_INDEX16, D3DPOOL_MANAGED, &indices, nullptr),
              D3D_OK);
    void* data = nullptr;
    indices->Lock(0, 0, &data, 0);
    // Three 16-bit indices fill the six bytes. The 7 points past the three vertices.
    const WORD values[3] = {0, 1, 7};
    std::memcpy(data, values, sizeof(values));
    indices->Unlock();
    device->SetFVF(kGLTestFvfT);
    device->SetStreamSource(0, buffer, 0, sizeof(GLTestVertexT));
    device->SetIndices(indices);
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 0, 1), D3D_OK);
    // One triangle from vertex 1 needs vertices 1 to 3, and the last one is 2.
    EXPECT_EQ(device->DrawPrimitive(D3DPT_TRIANGLELIST, 1, 1), D3DERR_INVALIDCALL);
    // The call states a range of three vertices, which fits the buffer, so the refusal must come
    // from looking at the indices themselves.
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 0, 1),
              D3DERR_INVALIDCALL); // index 7 lies past the buffer
    // Starting at index 1, the triangle needs indices 1 to 3, but the buffer ends with 2.
    EXPECT_EQ(device->DrawIndexedPrimitive(D3DPT_TRIANGLELIST, 0, 0, 3, 1, 1),
              D3DERR_INVALIDCALL); // past the index buffer
    buffer->Release();
    indices->Release();
}

TEST_F(GLDevice9Test, TheScissorRectangleFromTheTopLeftBoundsDrawsAndClears)
{
    device->Clear(0, nullptr, D3DCLEAR_TARGET | D3DCLEAR_ZBUFFER, 0xFF000000, 1.0f, 0);
    // Left 2, top 3, right 6, bottom 5, the last two exclusive: 4 by 2 pixels from 2, 3 to 5, 4.
    // OpenGL measures from the bottom, so in a target of 64 rows the rectangle starts there at row
    // 64 - 5 = 59.
    const RECT scissor = {2, 3, 6, 5};
    ASSERT_EQ(device->SetScissorRect(&scissor), D3D_OK);
    RECT read{};
    ASSERT_EQ(device->GetScissorRect(&read), D3D_OK);
    EXPECT_EQ(read.right, 6);
    device->SetRenderState(D3DRS_SCISSORTESTENABLE, TRUE);
    DrawRectT(0.0f, 0.0f, float(kSize), float(kSize), 0xFFFFFFFF);
    std::vector<std::pair<UINT, UINT>> lit = GLTestLitPixels(ReadBackBuffer(), kSize, 0xFF000000);
    ASSERT_EQ(lit.size(), 8u);
    EXPECT_EQ(lit.front(), std::make_pair(2u, 3u));
    EXPECT_EQ(lit.back(), std::make_pair(5u, 4u));

    // A clear keeps inside the rectangle too, and the whole target again
    // once the test is off.
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    // Still eight pixels, now blue instead of white: the clear replaced what was inside and left
    // the black around it.
    lit = GLTestLitPixels(ReadBackBuffer(), kSize, 0xFF000000);
    EXPECT_EQ(lit.size(), 8u);
    device->SetRenderState(D3DRS_SCISSORTESTENABLE, FALSE);
    device->Clear(0, nullptr, D3DCLEAR_TARGET, 0xFF0000FF, 1.0f, 0);
    EXPECT_EQ(GLTestLitPixels(ReadBackBuffer(), kSize, 0xFF000000).size(), size_t(kSize * kSize));

    // Left is greater than right, so the rectangle is refused and not turned round.
    const RECT reversed = {6, 3, 2, 5};
    EXPECT_EQ(device->SetScissorRect(&reversed), D3DERR_INVALIDCALL);
}

// The resource-manager query counts what lives at Issue: a 4x4 ARGB texture
// with two levels (64 + 16 bytes), a 96-byte vertex buffer; releasing them
// shows at the next Issue.
TEST_F(GLDevice9Test, ResourceManagerQueryAnswersLiveResourcesAtIssue)
{
    IDirect3DQuery9* query = nullptr;
    // Without a place for the query, the call only asks whether the type is supported and creates
    // nothing.
    EXPECT_EQ(device->CreateQuery(D3DQUERYTYPE_RESOURCEMANAGER, nullptr), D3D_OK);
    ASSERT_EQ(device->CreateQuery(D3DQUERYTYPE_RESOURCEMANAGER, &query), D3D_OK);
    // Eight resource types with eleven 4-byte fields each make 352 bytes.
    EXPECT_EQ(query->GetDataSize(), 352u);
    D3DDEVINFO_RESOURCEMANAGER info;
    // Nothing has been issued yet, so there is no answer to fetch.
    EXPECT_EQ(query->GetData(&info, sizeof(info), D3DGETDATA_FLUSH), S_FALSE);

    // The fixture's device may own resources of its own, so the checks compare with this first
    // answer and not with fixed totals.
    D3DDEVINFO_RESOURCEMANAGER before;
    ASSERT_EQ(query->Issue(D3DISSUE_END), D3D_OK);
    ASSERT_EQ(query->GetData(&before, sizeof(before), D3DGETDATA_FLUSH), D3D_OK);
    IDirect3DTexture9* texture = nullptr;
    ASSERT_EQ(
        device->CreateTexture(4, 4, 2, 0, D3DFMT_A8R8G8B8, D3DPOOL_MANAGED, &texture, nullptr),
        D3D_OK);
    IDirect3DVertexBuffer9* buffer = nullptr;
    ASSERT_EQ(device->CreateVertexBuffer(96, 0, 0, D3DPOOL_MANAGED, &buffer, nullptr), D3D_OK);
    ASSERT_EQ(query->Issue(D3DISSUE_END), D3D_OK);
    ASSERT_EQ(query->GetData(&info, sizeof(info), D3DGETDATA_FLUSH), D3D_OK);
    EXPECT_EQ(info.stats[D3DRTYPE_TEXTURE].WorkingSet,
              before.stats[D3DRTYPE_TEXTURE].WorkingSet + 1);
    EXPECT_EQ(info.stats[D3DRTYPE_TEXTURE].WorkingSetBytes,
              before.stats[D3DRTYPE_TEXTURE].WorkingSetBytes + 80);
    EXPECT_EQ(info.stats[D3DRTYPE_VERTEXBUFFER].WorkingSetBytes,
              before.stats[D3DRTYPE_VERTEXBUFFER].WorkingSetBytes + 96);
    // 100 bytes can't hold the 352-byte answer, so the call fails and does not fill a part of it.
    EXPECT_EQ(query->GetData(&info, 100, 0), D3DERR_INVALIDCALL);

    texture->Release();
    buffer->Release();
    // An answer belongs to its Issue, so the releases only show after asking again.
    ASSERT_EQ(query->Issue(D3DISSUE_END), D3D_OK);
    ASSERT_EQ(query->GetData(&info, sizeof(info), 0), D3D_OK);
    EXPECT_EQ(info.stats[D3DRTYPE_TEXTURE].WorkingSet, before.stats[D3DRTYPE_TEXTURE].WorkingSet);
    EXPECT_EQ(info.stats[D3DRTYPE_VERTEXBUFFER].WorkingSetBytes,
              before.stats[D3DRTYPE_VERTEXBUFFER].WorkingSetBytes);
    // The refused call is given the variable that still holds the live query. It must leave it
    // alone, because the query is released through it next.
    EXPECT_EQ(device->CreateQuery(static_cast<D3DQUERYTYPE>(9), &query), D3DERR_NOTAVAILABLE);
    query->Release();
}
