/*
 * Hands out Direct3D shaders and keeps counted global constants. A request tries the cache, then
 * each library in order, and a shader found there is cached and tied to the renderer before it is
 * returned. Binding to geometry ends in SetShader, which initializes the shader, sets the geometry
 * up and only then attaches it. CreateFactory has to run first, and SetRenderer before a shader
 * can be retrieved. The NiShaderCreator overrides forward to the same methods or work on the
 * constants.
 */
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"

#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/object/NiOwnedText.h"
#include "engine/renderer/NiD3DShader.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"
#include "platform/win32/DebugOutput.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

NiRefPtr<NiD3DShaderFactory> NiD3DShaderFactory::ms_spFactory;

namespace {
// The cache key: the name followed by the implementation in decimal.
std::string ShaderCacheKey(const char* name, uint32_t implementation)
{
    // Sixteen characters hold the longest number, "-2147483648", with its terminator. Name "Glow"
    // with implementation 2 gives "Glow2"; 0xFFFFFFFF is written as -1.
    char number[16];
    std::snprintf(number, sizeof(number), "%d", static_cast<int32_t>(implementation));
    return std::string(name) + number;
}
} // namespace

void NiD3DShaderFactory::CreateFactory()
{
    if (ms_spFactory)
    {
        return;
    }
    ms_spFactory = new NiD3DShaderFactory;
    SetInstance(ms_spFactory);
}

void NiD3DShaderFactory::DestroyFactory()
{
    // Withdraws the current creator only if it is still this factory; another one installed since
    // stays in place.
    if (GetInstance() == ms_spFactory.Get())
    {
        SetInstance(nullptr);
    }
    ms_spFactory = nullptr;
}

NiD3DShaderFactory* NiD3DShaderFactory::GetD3DShaderFactory()
{
    return ms_spFactory;
}

NiD3DShaderFactory::~NiD3DShaderFactory()
{
    // Shaders go first, while the libraries and the renderer pointer are still there. Virtual
    // calls made from a destructor run this class's versions, not those of a derived class.
    ClearShaderCache();
    RemoveAllLibraries();
    m_kGlobalConstants.clear();
    m_pkRenderer = nullptr;
}

NiD3DShaderInterface* NiD3DShaderFactory::RetrieveShader(const char* name, uint32_t implementation,
                                                         bool reportFailure)
{
    // Checked before the cache, so without a renderer even a cached shader is not returned.
    if (!m_pkRenderer)
    {
        OutputDebugStringA("Attempting to RetrieveShader w/out a valid renderer!\n");
        return nullptr;
    }
    if (!name || name[0] == '\0')
    {
        ReportError(1, 0, "Attempting to RetrieveShader w/out a valid name!\n");
        return nullptr;
    }
    if (NiD3DShaderInterface* cached = FindShaderInCache(name, implementation))
    {
        return cached;
    }
    for (const NiShaderLibBasePtr& library : m_kLibraries)
    {
        // A null result or a shader of another kind counts as not found, and the next library is
        // asked. The first library with a match wins.
        auto* shader = dynamic_cast<NiD3DShaderInterface*>(
            library->GetShader(m_pkRenderer, name, implementation));
        if (shader)
        {
            // The key uses the shader's own name with the requested implementation. The cache
            // holds a reference while the caller gets a plain pointer, so whoever keeps the shader
            // past a purge needs a reference too.
            InsertShaderIntoCache(shader, implementation);
            m_pkRenderer->RegisterShader(shader);
            shader->SetD3DRenderer(m_pkRenderer);
            return shader;
        }
    }
    if (reportFailure)
    {
        ReportError(1, 0, "Failed to find shader %s, Implementation %d\n", name,
                    static_cast<int32_t>(implementation));
    }
    return nullptr;
}

NiD3DShaderInterface* NiD3DShaderFactory::FindShaderInCache(const char* name,
                                                            uint32_t implementation)
{
    if (!name)
    {
        return nullptr;
    }
    const auto found = m_kShaderCache.find(ShaderCacheKey(name, implementation));
    // Uses find rather than operator[], so a miss leaves no empty entry behind.
    return found != m_kShaderCache.end() ? found->second.Get() : nullptr;
}

bool NiD3DShaderFactory::InsertShader(NiGeometry* geometry, NiD3DShaderInterface* shader)
{
    if (!shader)
    {
        return false;
    }
    // Keeps the shader alive during the call; after a failing return, one that nobody else holds
    // is released.
    NiD3DShaderInterfacePtr held = shader;
    if (!shader->GetName())
    {
        char name[32];
        // The cache is keyed by name and skips shaders without one, so a name is made up:
        // "NiD3DShader0", then "NiD3DShader1".
        std::snprintf(name, sizeof(name), "NiD3DShader%u", m_uiUnnamedShaders++);
        shader->SetName(name);
    }
    // A shader that is its name's best implementation stands for any.
    const bool best = shader->GetClassRecord()->DerivesFrom(NiD3DShader::ms_kClassRecord) &&
                      static_cast<NiD3DShader*>(shader)->GetIsBestImplementation();
    // This value is used for the lookup, the insertion and the final SetShader alike; if they
    // differed, SetShader would miss the entry and go to the libraries.
    const uint32_t implementation =
        best ? NiD3DShader::ANY_IMPLEMENTATION : shader->GetImplementation();
    NiD3DShaderInterface* cached = FindShaderInCache(shader->GetName(), implementation);
    if (!cached)
    {
        // Registered shaders hear of device loss and reset.
        if (m_pkRenderer)
        {
            m_pkRenderer->RegisterShader(shader);
        }
        // Has to come before SetShader, whose RetrieveShader then finds this very object in the
        // cache.
        InsertShaderIntoCache(shader, implementation);
    }
    else if (cached != shader)
    {
        // Another shader already holds this name and implementation; it is kept, and the geometry
        // is not touched.
        return false;
    }
    return SetShader(geometry, shader->GetName(), implementation);
}

bool NiD3DShaderFactory::SetShader(NiGeometry* geometry, const char* name, uint32_t implementation)
{
    // A counted reference, so the shader outlives a cache purge during the steps below.
    NiD3DShaderInterfacePtr shader = RetrieveShader(name, implementation, true);
    if (!shader)
    {
        ReportError(256, 0, "Cannot find shader %s, Implementation %d\n", name ? name : "",
                    static_cast<int32_t>(implementation));
        return false;
    }
    // Runs at each binding, also for a shader that came from the cache.
    if (!shader->Initialize(m_pkRenderer))
    {
        ReportError(1, 0, "Initialize on %s failed\n", shader->GetName());
        return false;
    }
    // A missing geometry is reported as a failed setup, by which time the shader is already cached
    // and initialized.
    if (!geometry || !shader->SetupGeometry(geometry))
    {
        ReportError(1, 0, "SetupGeometry on %s failed\n", shader->GetName());
        return false;
    }
    // Reached only when initialization and setup have both succeeded; a failure returns before the
    // geometry's shader is replaced.
    geometry->SetShader(shader);
    return true;
}

bool NiD3DShaderFactory::RemoveShader(NiGeometry* geometry)
{
    if (!geometry)
    {
        return false;
    }
    // Only the geometry lets go; the cache entry stays for the next request.
    geometry->SetShader(nullptr);
    return true;
}

void NiD3DShaderFactory::InsertShaderIntoCache(NiD3DShaderInterface* shader,
                                               uint32_t implementation)
{
    if (shader && shader->GetName())
    {
        // Replaces an entry under the same key and drops the cache's reference to the former
        // shader.
        m_kShaderCache[ShaderCacheKey(shader->GetName(), implementation)] = shader;
    }
}

void NiD3DShaderFactory::RemoveShaderFromCache(const char* name, uint32_t implementation)
{
    if (name)
    {
        // The implementation must be the one used at insertion, which for a best implementation is
        // ANY_IMPLEMENTATION. An absent key is ignored.
        m_kShaderCache.erase(ShaderCacheKey(name, implementation));
    }
}

void NiD3DShaderFactory::ClearShaderCache()
{
    // Shaders going away may ask to be removed: empty a moved-out copy.
    auto shaders = std::move(m_kShaderCache);
    // A moved-from map is valid but its contents are unspecified, so it is emptied explicitly.
    // Removal requests made while the copy is cleared then meet an empty map instead of one in the
    // middle of destruction.
    m_kShaderCache.clear();
    shaders.clear();
}

void NiD3DShaderFactory::SetRenderer(NiDX9Renderer* renderer)
{
    if (renderer == m_pkRenderer)
    {
        return;
    }
    m_pkRenderer = renderer;
    for (const NiShaderLibBasePtr& library : m_kLibraries)
    {
        // Libraries are told of a null renderer too. Cached shaders are not told here;
        // ReinitializeShaders passes the renderer to those that are uninitialized.
        library->SetRenderer(renderer);
    }
}

void NiD3DShaderFactory::ReinitializeShaders()
{
    for (const auto& [key, shader] : m_kShaderCache)
    {
        if (!shader->IsInitialized())
        {
            // The renderer is set first so that the shader has the current one when it recreates
            // its data.
            shader->SetD3DRenderer(m_pkRenderer);
            shader->RecreateRendererData();
            if (m_pkRenderer)
            {
                m_pkRenderer->RegisterShader(shader);
            }
        }
    }
}

void NiD3DShaderFactory::InsertLibrary(NiShaderLibBase* library)
{
    if (!library)
    {
        return;
    }
    if (m_pkRenderer)
    {
        // Later changes reach the library through SetRenderer, but one that arrives after the
        // renderer was set has to be given it here.
        library->SetRenderer(m_pkRenderer);
    }
    const auto same = std::find_if(m_kLibraries.begin(), m_kLibraries.end(),
                                   [library](const NiShaderLibBasePtr& held) {
                                       return NiSameText(held->GetName(), library->GetName());
                                   });
    // A replacement takes over the old library's slot and with it the place in the search order.
    if (same != m_kLibraries.end())
    {
        *same = library;
        return;
    }
    m_kLibraries.emplace_back(library);
}

NiShaderLibBase* NiD3DShaderFactory::FindLibrary(const char* name) const
{
    for (const NiShaderLibBasePtr& library : m_kLibraries)
    {
        if (NiSameText(library->GetName(), name))
        {
            return library;
        }
    }
    return nullptr;
}

void NiD3DShaderFactory::RemoveLibrary(const char* name)
{
    std::erase_if(m_kLibraries, [name](const NiShaderLibBasePtr& library) {
        // Plain pointers from FindLibrary are not counted, so they do not keep a library from
        // being removed.
        return NiSameText(library->GetName(), name) && library->GetRefCount() == 1;
    });
}

void NiD3DShaderFactory::RemoveAllLibraries()
{
    // Unlike RemoveLibrary, this ignores reference counts; a library held elsewhere lives on but
    // is no longer asked.
    m_kLibraries.clear();
}

void NiD3DShaderFactory::AddProgramDirectory(const char* path)
{
    // Without a program factory the path is dropped, not remembered for later.
    if (NiD3DShaderProgramFactory* programs = NiD3DShaderProgramFactory::GetInstance())
    {
        programs->AddDirectory(path);
    }
}

void NiD3DShaderFactory::RemoveProgramDirectory(const char* path)
{
    if (NiD3DShaderProgramFactory* programs = NiD3DShaderProgramFactory::GetInstance())
    {
        programs->RemoveDirectory(path);
    }
}

void NiD3DShaderFactory::RemoveAllProgramDirectories()
{
    if (NiD3DShaderProgramFactory* programs = NiD3DShaderProgramFactory::GetInstance())
    {
        programs->RemoveAllDirectories();
    }
}

NiD3DGlobalConstant* NiD3DShaderFactory::FindGlobalConstant(const char* name)
{
    // Asks this class's own factory, even if another creator is current.
    return ms_spFactory ? ms_spFactory->FindConstant(name) : nullptr;
}

bool NiD3DShaderFactory::BindShader(NiGeometry* geometry, NiShader* shader)
{
    // A shader of another kind becomes null in the cast, and InsertShader answers false.
    return InsertShader(geometry, dynamic_cast<NiD3DShaderInterface*>(shader));
}

bool NiD3DShaderFactory::BindShaderByName(NiGeometry* geometry, const char* name,
                                          uint32_t implementation)
{
    return SetShader(geometry, name, implementation);
}

bool NiD3DShaderFactory::ReleaseGeometryShader(NiGeometry* geometry)
{
    return RemoveShader(geometry);
}

void NiD3DShaderFactory::RegisterShaderLibrary(NiShaderLibBase* library)
{
    InsertLibrary(library);
}

void NiD3DShaderFactory::PurgeShaders()
{
    ClearShaderCache();
}

bool NiD3DShaderFactory::AddGlobalConstant(const char* name, uint32_t type, uint32_t size,
                                           const void* data)
{
    if (!name)
    {
        return false;
    }
    // Creates an empty entry for a new name. That entry has no constant, so it passes the type
    // check and is filled below.
    GlobalConstantEntry& entry = m_kGlobalConstants[name];
    if (entry.m_spConstant && entry.m_spConstant->GetType() != type)
    {
        return false;
    }
    if (!entry.m_spConstant)
    {
        entry.m_spConstant = new NiD3DGlobalConstant(name, type, size, data);
    }
    // Registering again with the same type only raises the count; the new size and data are
    // ignored, and WriteGlobalConstant is the way to change the value.
    ++entry.m_uiRegistrations;
    return true;
}

bool NiD3DShaderFactory::DropGlobalConstant(const char* name)
{
    const auto found = name ? m_kGlobalConstants.find(name) : m_kGlobalConstants.end();
    if (found == m_kGlobalConstants.end())
    {
        return false;
    }
    // Two registrations need two drops. A stored entry counts at least one, so the decrement
    // cannot wrap below zero.
    if (--found->second.m_uiRegistrations == 0)
    {
        m_kGlobalConstants.erase(found);
    }
    return true;
}

bool NiD3DShaderFactory::ReadGlobalConstant(const char* name, uint32_t& size, const void*& data)
{
    const NiD3DGlobalConstant* constant = FindConstant(name);
    // For an unknown name both outputs stay as the caller left them.
    if (!constant)
    {
        return false;
    }
    size = constant->GetDataSize();
    data = constant->GetData();
    return true;
}

bool NiD3DShaderFactory::WriteGlobalConstant(const char* name, uint32_t size, const void* data)
{
    NiD3DGlobalConstant* constant = FindConstant(name);
    if (!constant)
    {
        return false;
    }
    constant->SetData(size, data);
    return true;
}

NiD3DGlobalConstant* NiD3DShaderFactory::FindConstant(const char* name) const
{
    const auto found = name ? m_kGlobalConstants.find(name) : m_kGlobalConstants.end();
    return found != m_kGlobalConstants.end() ? found->second.m_spConstant.Get() : nullptr;
}
