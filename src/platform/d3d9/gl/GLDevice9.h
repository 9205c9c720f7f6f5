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

#include <array>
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

    // CreateQuery answers resource-manager queries over the live resources
    // of the context.
    D3D9_DEVICE_METHODS(D3D9_OVERRIDE_METHOD)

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

    // The device's own framebuffers: the one it draws into, and those a
    // present and a surface copy read from and copy into.
    enum Framebuffer
    {
        kDrawFramebuffer,
        kReadFramebuffer,
        kCopyFramebuffer,
        kFramebufferCount
    };
    // The buffers that draws from the caller's memory fill.
    enum UserBuffer
    {
        kUserVertices,
        kUserIndices,
        kUserBufferCount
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

    std::array<unsigned, kFramebufferCount> m_framebuffers{};
    unsigned m_uiVertexArray = 0;
    std::array<unsigned, kUserBufferCount> m_userBuffers{};
    std::array<unsigned, kGLSamplerSlotCount> m_samplers{};
    std::vector<int> m_enabledAttributes;
};
