#pragma once
// The Direct3D 9 device over OpenGL 3.3 core on the device window's GL
// context. The back buffer and the depth/stencil buffer are framebuffer
// objects, kept top row first (as Direct3D's memory layout), and copied
// flipped to the window at Present. Drawing keeps the platform's rules:
// depth 0..1, pixel centres on integers, clockwise front faces, row
// vectors. Without shaders the fixed-function pipeline runs as generated
// GLSL, one program per state key; shader objects carry GLSL translations
// linked per vertex/pixel pair.

#include "platform/d3d9/D3D9.h"
#include "platform/d3d9/TranslatedShader.h"
#include "platform/d3d9/gl/GLBuffer9.h"
#include "platform/d3d9/gl/GLDeviceState.h"
#include "platform/d3d9/gl/GLRef.h"
#include "platform/d3d9/gl/shaders/GLProgramCache.h"
#include "platform/d3d9/gl/shaders/GLShader9.h"

#include <memory>

class GLContext;
class GLSurface9;
class GLVertexDeclaration9;

class GLDevice9 : public IDirect3DDevice9
{
public:
    // The device on the window's new GL context; the parameters get the
    // back buffer size of a windowed device with 0 width or height.
    static HRESULT Create(HWND window, DWORD behaviourFlags, D3DPRESENT_PARAMETERS* parameters,
                          IDirect3DDevice9** device);

    HRESULT TestCooperativeLevel() override;
    UINT GetAvailableTextureMem() override;
    HRESULT EvictManagedResources() override;
    HRESULT GetDeviceCaps(D3DCAPS9* caps) override;
    HRESULT GetDisplayMode(UINT swapChain, D3DDISPLAYMODE* mode) override;
    HRESULT Reset(D3DPRESENT_PARAMETERS* parameters) override;
    HRESULT SetSoftwareVertexProcessing(BOOL software) override;
    BOOL GetSoftwareVertexProcessing() override;
    HRESULT Present(const RECT* source, const RECT* dest, HWND window,
                    const void* dirtyRegion) override;
    HRESULT GetBackBuffer(UINT swapChain, UINT index, D3DBACKBUFFER_TYPE type,
                          IDirect3DSurface9** surface) override;

    HRESULT CreateTexture(UINT width, UINT height, UINT levels, DWORD usage, D3DFORMAT format,
                          D3DPOOL pool, IDirect3DTexture9** texture, HANDLE* shared) override;
    HRESULT CreateVolumeTexture(UINT width, UINT height, UINT depth, UINT levels, DWORD usage,
                                D3DFORMAT format, D3DPOOL pool, IDirect3DVolumeTexture9** texture,
                                HANDLE* shared) override;
    HRESULT CreateCubeTexture(UINT edge, UINT levels, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DCubeTexture9** texture, HANDLE* shared) override;
    HRESULT CreateVertexBuffer(UINT length, DWORD usage, DWORD fvf, D3DPOOL pool,
                               IDirect3DVertexBuffer9** buffer, HANDLE* shared) override;
    HRESULT CreateIndexBuffer(UINT length, DWORD usage, D3DFORMAT format, D3DPOOL pool,
                              IDirect3DIndexBuffer9** buffer, HANDLE* shared) override;
    HRESULT CreateRenderTarget(UINT width, UINT height, D3DFORMAT format,
                               D3DMULTISAMPLE_TYPE multiSample, DWORD quality, BOOL lockable,
                               IDirect3DSurface9** surface, HANDLE* shared) override;
    HRESULT CreateDepthStencilSurface(UINT width, UINT height, D3DFORMAT format,
                                      D3DMULTISAMPLE_TYPE multiSample, DWORD quality, BOOL discard,
                                      IDirect3DSurface9** surface, HANDLE* shared) override;
    HRESULT CreateOffscreenPlainSurface(UINT width, UINT height, D3DFORMAT format, D3DPOOL pool,
                                        IDirect3DSurface9** surface, HANDLE* shared) override;
    HRESULT UpdateSurface(IDirect3DSurface9* source, const RECT* sourceRect,
                          IDirect3DSurface9* dest, const POINT* destPoint) override;
    HRESULT GetRenderTargetData(IDirect3DSurface9* renderTarget, IDirect3DSurface9* dest) override;
    HRESULT StretchRect(IDirect3DSurface9* source, const RECT* sourceRect, IDirect3DSurface9* dest,
                        const RECT* destRect, D3DTEXTUREFILTERTYPE filter) override;

    HRESULT SetRenderTarget(DWORD index, IDirect3DSurface9* surface) override;
    HRESULT GetRenderTarget(DWORD index, IDirect3DSurface9** surface) override;
    HRESULT SetDepthStencilSurface(IDirect3DSurface9* surface) override;
    HRESULT GetDepthStencilSurface(IDirect3DSurface9** surface) override;

    HRESULT BeginScene() override;
    HRESULT EndScene() override;
    HRESULT Clear(DWORD count, const D3DRECT* rects, DWORD flags, D3DCOLOR color, float z,
                  DWORD stencil) override;
    HRESULT SetTransform(D3DTRANSFORMSTATETYPE state, const D3DMATRIX* matrix) override;
    HRESULT GetTransform(D3DTRANSFORMSTATETYPE state, D3DMATRIX* matrix) override;
    HRESULT SetViewport(const D3DVIEWPORT9* viewport) override;
    HRESULT GetViewport(D3DVIEWPORT9* viewport) override;
    HRESULT SetMaterial(const D3DMATERIAL9* material) override;
    HRESULT SetLight(DWORD index, const D3DLIGHT9* light) override;
    HRESULT LightEnable(DWORD index, BOOL enable) override;
    HRESULT SetClipPlane(DWORD index, const float* plane) override;
    HRESULT SetScissorRect(const RECT* rect) override;
    HRESULT GetScissorRect(RECT* rect) override;

    HRESULT SetRenderState(D3DRENDERSTATETYPE state, DWORD value) override;
    HRESULT GetRenderState(D3DRENDERSTATETYPE state, DWORD* value) override;
    HRESULT SetTexture(DWORD stage, IDirect3DBaseTexture9* texture) override;
    HRESULT GetTexture(DWORD stage, IDirect3DBaseTexture9** texture) override;
    HRESULT SetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD value) override;
    HRESULT GetTextureStageState(DWORD stage, D3DTEXTURESTAGESTATETYPE type, DWORD* value) override;
    HRESULT SetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD value) override;
    HRESULT GetSamplerState(DWORD sampler, D3DSAMPLERSTATETYPE type, DWORD* value) override;

    HRESULT DrawPrimitive(D3DPRIMITIVETYPE type, UINT startVertex, UINT primitiveCount) override;
    HRESULT DrawIndexedPrimitive(D3DPRIMITIVETYPE type, INT baseVertex, UINT minIndex,
                                 UINT vertexCount, UINT startIndex, UINT primitiveCount) override;
    HRESULT DrawPrimitiveUP(D3DPRIMITIVETYPE type, UINT primitiveCount, const void* vertices,
                            UINT stride) override;
    HRESULT DrawIndexedPrimitiveUP(D3DPRIMITIVETYPE type, UINT minIndex, UINT vertexCount,
                                   UINT primitiveCount, const void* indices, D3DFORMAT indexFormat,
                                   const void* vertices, UINT stride) override;

    HRESULT CreateVertexDeclaration(const D3DVERTEXELEMENT9* elements,
                                    IDirect3DVertexDeclaration9** declaration) override;
    HRESULT SetVertexDeclaration(IDirect3DVertexDeclaration9* declaration) override;
    HRESULT SetFVF(DWORD fvf) override;
    HRESULT CreateVertexShader(const DWORD* function, IDirect3DVertexShader9** shader) override;
    HRESULT SetVertexShader(IDirect3DVertexShader9* shader) override;
    HRESULT SetVertexShaderConstantF(UINT start, const float* data, UINT vector4fCount) override;
    HRESULT SetVertexShaderConstantI(UINT start, const int* data, UINT vector4iCount) override;
    HRESULT SetVertexShaderConstantB(UINT start, const BOOL* data, UINT boolCount) override;
    HRESULT SetStreamSource(UINT stream, IDirect3DVertexBuffer9* buffer, UINT offset,
                            UINT stride) override;
    HRESULT SetIndices(IDirect3DIndexBuffer9* buffer) override;
    HRESULT CreatePixelShader(const DWORD* function, IDirect3DPixelShader9** shader) override;
    HRESULT SetPixelShader(IDirect3DPixelShader9* shader) override;
    HRESULT SetPixelShaderConstantF(UINT start, const float* data, UINT vector4fCount) override;
    HRESULT SetPixelShaderConstantI(UINT start, const int* data, UINT vector4iCount) override;
    HRESULT SetPixelShaderConstantB(UINT start, const BOOL* data, UINT boolCount) override;
    // The resource-manager query over the live resources of the context.
    HRESULT CreateQuery(D3DQUERYTYPE type, IDirect3DQuery9** query) override;

    // Shader objects from a token stream and its GLSL translation; the token
    // stream is kept for GetFunction. CreateVertexShader and CreatePixelShader
    // translate the stream and come here.
    HRESULT CreateVertexShaderFromTranslation(const DWORD* tokens, size_t tokenCount,
                                              TranslatedShader translation,
                                              IDirect3DVertexShader9** shader);
    HRESULT CreatePixelShaderFromTranslation(const DWORD* tokens, size_t tokenCount,
                                             TranslatedShader translation,
                                             IDirect3DPixelShader9** shader);

    // Test hooks of device loss: LoseDevice makes the device lost (draws do
    // nothing, Present and TestCooperativeLevel answer D3DERR_DEVICELOST);
    // RegainDevice lets it be reset (D3DERR_DEVICENOTRESET until Reset).
    void LoseDevice();
    void RegainDevice();

    const GLProgramCache& GetProgramCache() const { return *m_spPrograms; }

private:
    // The length and translation of a token stream of the given stage; false
    // with a log line when the stream is damaged or of the other stage.
    static bool TranslateStream(const DWORD* function, bool pixelStage, size_t& tokenCount,
                                TranslatedShader& translation);

    enum class Loss
    {
        None,
        Lost,
        NotReset,
    };

    struct Stream
    {
        GLRef<GLVertexBuffer9> buffer;
        UINT offset = 0;
        UINT stride = 0;
    };

    GLDevice9(std::shared_ptr<GLContext> context, HWND window, DWORD behaviourFlags);
    ~GLDevice9() override;

    bool MakeSwapChain(const D3DPRESENT_PARAMETERS& parameters);
    void SetDefaultTargetsAndStates();
    HRESULT NewStandaloneSurface(UINT width, UINT height, D3DFORMAT format, DWORD usage,
                                 D3DPOOL pool, IDirect3DSurface9** surface);
    // Binds the draw framebuffer with the current targets; false when it is not complete.
    bool BindTargets();
    void MarkTargetsDrawn();
    GLProgram* CurrentProgram(const std::vector<D3DVERTEXELEMENT9>& elements);
    const std::vector<D3DVERTEXELEMENT9>& CurrentElements() const;
    bool PrepareDraw(const std::vector<D3DVERTEXELEMENT9>& elements, GLProgram*& program);
    bool BindVertexStreams(GLProgram& program, const std::vector<D3DVERTEXELEMENT9>& elements,
                           INT baseVertex, UINT vertexEnd, const Stream* upStream);
    void BindTextures(const GLProgram& program);
    HRESULT DrawUserData(D3DPRIMITIVETYPE type, UINT primitiveCount, UINT vertexCount,
                         const void* vertices, UINT stride, const void* indices,
                         D3DFORMAT indexFormat, UINT minIndex);
    void ForgetShader(unsigned id);
    // A shader object of the stage the translation is for; D3DERR_INVALIDCALL for one of the
    // other stage.
    template <class Interface>
    HRESULT CreateShader(const DWORD* tokens, size_t tokenCount, TranslatedShader translation,
                         bool pixelStage, Interface** shader);
    // Binds a shader of this device (or none) to the stage's slot.
    template <class Interface>
    HRESULT BindShader(Interface* shader, GLRef<GLShader9<Interface>>& slot);

    // Declared first so that it is destroyed last.
    std::shared_ptr<GLContext> m_spContext;
    HWND m_hWindow;
    DWORD m_uiBehaviourFlags;
    D3DPRESENT_PARAMETERS m_kParameters;
    Loss m_eLoss = Loss::None;
    bool m_bInScene = false;
    bool m_bSoftwareVertexProcessing = false;
    unsigned m_uiNextShaderId = 1;

    GLDeviceState m_kState;
    std::shared_ptr<GLProgramCache> m_spPrograms;
    GLProgram* m_pkProgram = nullptr; // the program of the last draw
    bool m_bProgramDirty = true;
    bool m_bTargetsChanged = true;
    bool m_bTargetsComplete = false;
    std::array<bool, kGLSamplerSlotCount> m_samplerDirty{};

    GLRef<GLSurface9> m_spBackBuffer;
    GLRef<GLSurface9> m_spAutoDepth;
    std::array<GLRef<GLSurface9>, 4> m_renderTargets;
    GLRef<GLSurface9> m_spDepthStencil;
    std::array<GLRef<IDirect3DBaseTexture9>, kGLSamplerSlotCount> m_textures;
    std::array<Stream, 16> m_streams;
    GLRef<GLIndexBuffer9> m_spIndices;
    GLRef<GLVertexDeclaration9> m_spDeclaration;
    std::vector<D3DVERTEXELEMENT9> m_fvfElements;
    DWORD m_uiFvf = 0;
    GLRef<GLVertexShader9> m_spVertexShader;
    GLRef<GLPixelShader9> m_spPixelShader;

    unsigned m_uiDrawFramebuffer = 0;
    unsigned m_uiReadFramebuffer = 0;
    unsigned m_uiCopyFramebuffer = 0;
    unsigned m_uiVertexArray = 0;
    unsigned m_uiUserVertices = 0;
    unsigned m_uiUserIndices = 0;
    std::array<unsigned, kGLSamplerSlotCount> m_samplers{};
    std::vector<int> m_enabledAttributes;
};
