/*
 * Makes textures from an image file name or from pixel data, and reads and writes them in scene
 * streams. Both ways of creating a texture, and the last pass of a load, end in MakeRendererData
 * while ms_bPreload is set, which hands the texture to the current renderer. A load runs in three
 * steps: LoadBinary reads names and links, LinkObjects resolves the pixel data, and
 * AfterLinkObjects makes the device data. While reading, a texture whose platform name is already
 * shared through the stream gives way to the shared object.
 */
#include "engine/main/texture/NiSourceTexture.h"

#include "engine/main/image/NiImageHandler.h"
#include "engine/main/object/NiSameObjects.h"
#include "engine/main/render/NiTextureRenderer.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiBufferedFile.h"
#include "engine/system/NiEngineLock.h"
#include "engine/system/NiText.h"

#include <cstring>
#include <string>
#include <strings.h>

NI_IMPLEMENT_CLASS(NiSourceTexture, NiTexture);
NI_IMPLEMENT_STREAM_CREATE(NiSourceTexture)

bool NiSourceTexture::ms_bPreload = true;
// Lets MakeRendererData release the pixels of a static texture once its device data exists.
bool NiSourceTexture::ms_bDestroyAfterUpload = false;
bool NiSourceTexture::ms_bUseMipmapping = true;

namespace {

// Paths keep to the 260-byte buffer of the platform.
std::string LimitPath(const std::string& path)
{
    // A path of 300 characters is cut to its first 259, which leaves the last of the 260 bytes for
    // the terminator.
    return path.size() > 259 ? path.substr(0, 259) : path;
}
} // namespace

NiSourceTexture::NiSourceTexture() = default;

NiSourceTexture::~NiSourceTexture() = default;

NiSourceTexturePtr NiSourceTexture::Create(const char* fileName, const FormatPreferences& prefs,
                                           bool loadDirectly)
{
    // Preferences, load flag and both names are set before MakeRendererData, because the renderer
    // is given the texture itself and may read them. On refusal the local pointer holds the only
    // reference made here, so returning null lets the texture go.
    NiSourceTexturePtr texture = new NiSourceTexture;
    texture->m_kFormatPrefs = prefs;
    texture->m_bLoadDirectly = loadDirectly;
    texture->SetFileName(fileName);
    texture->m_pcPlatformFileName = NiImageHandler::MakePlatformFileName(fileName);
    if (ms_bPreload && !texture->MakeRendererData())
    {
        return nullptr;
    }
    return texture;
}

NiSourceTexturePtr NiSourceTexture::Create(NiPixelData* pixels, const FormatPreferences& prefs)
{
    NiSourceTexturePtr texture = new NiSourceTexture;
    texture->m_kFormatPrefs = prefs;
    // No file name is set on this path, so LoadImageFromFile does nothing for such a texture and
    // FindByFileName passes over it.
    texture->m_spSrcPixelData = pixels;
    if (ms_bPreload && !texture->MakeRendererData())
    {
        return nullptr;
    }
    return texture;
}

void NiSourceTexture::SetFileName(const char* name)
{
    // The platform name is left as it was; a caller that changes the file name must set the other
    // one too, as Create does.
    m_pcFileName = NiStrdup(name);
}

void NiSourceTexture::SetPlatformFileName(const char* name)
{
    m_pcPlatformFileName = NiStrdup(name);
}

uint32_t NiSourceTexture::GetWidth() const
{
    // The size in the device data comes first, so a texture still reports its size after
    // DropPixelData. With neither device data nor pixels the answer is 0.
    if (NiTextureDeviceData* data = GetRendererData())
    {
        return data->GetWidth();
    }
    return m_spSrcPixelData ? m_spSrcPixelData->GetWidth() : 0;
}

uint32_t NiSourceTexture::GetHeight() const
{
    if (NiTextureDeviceData* data = GetRendererData())
    {
        return data->GetHeight();
    }
    return m_spSrcPixelData ? m_spSrcPixelData->GetHeight() : 0;
}

void NiSourceTexture::LoadImageFromFile()
{
    NiImageHandler* handler = NiImageHandler::GetImageHandler();
    // Pixels already held are kept, so a second call does not read the file again. After
    // DropPixelData, or after a read that gave null, the next call tries the file once more.
    if (m_pcFileName && !m_spSrcPixelData && handler)
    {
        m_spSrcPixelData = handler->ReadImage(m_pcPlatformFileName.get(), nullptr);
    }
}

void NiSourceTexture::DropPixelData()
{
    m_spSrcPixelData = nullptr;
}

bool NiSourceTexture::MakeRendererData()
{
    // Having no current renderer is not a failure: nothing is made and the result is still true,
    // so Create hands out a texture without device data.
    if (NiTextureRenderer* renderer = NiTextureRenderer::GetCurrent())
    {
        if (!renderer->CreateSourceTextureData(this))
        {
            return false;
        }
    }
    // All three conditions are needed. Without device data the pixels may be the only copy of the
    // image, and a texture that is not static keeps them for later changes.
    if (ms_bDestroyAfterUpload && GetRendererData() && m_bStatic)
    {
        DropPixelData();
    }
    return true;
}

NiObject* NiSourceTexture::FindByFileName(const char* name, const NiObject* requester)
{
    if (!name)
    {
        return nullptr;
    }
    // The walk goes from the oldest texture to the newest, so the earliest match wins. Textures of
    // other classes and those without a platform name are skipped.
    for (NiTexture* texture = GetListHead(); texture; texture = texture->GetListNext())
    {
        auto* source = NiDynamicCast<NiSourceTexture>(texture);
        if (source && source != requester && source->m_pcPlatformFileName &&
            strcasecmp(source->m_pcPlatformFileName.get(), name) == 0)
        {
            return source;
        }
    }
    return nullptr;
}

bool NiSourceTexture::FindReadableCandidate(NiSceneStream& stream, const char* name,
                                            std::string& found)
{
    NiFileSearchPath& search = stream.GetSearchPath();
    // The path is set and the search rewound before the first candidate is asked for, since the
    // stream's search object is shared with LoadBinary. When no candidate is readable, found is
    // left untouched.
    search.SetFilePath(name);
    search.Reset();
    std::string candidate;
    while (search.GetNextSearchPath(candidate))
    {
        if (NiBufferedFile::Access(candidate.c_str(), NiBufferedFile::READ_ONLY))
        {
            found = LimitPath(candidate);
            return true;
        }
    }
    return false;
}

void NiSourceTexture::LoadPreferences(NiSceneStream& stream)
{
    const uint32_t version = stream.GetFileVersion();
    // These reads follow the order in which SaveBinary writes the same values.
    m_kFormatPrefs.m_ePixelLayout = stream.ReadS32();
    m_kFormatPrefs.m_eMipMapped = stream.ReadS32();
    m_kFormatPrefs.m_eAlphaFmt = stream.ReadS32();
    // Older files stored the default layout under another number.
    if ((version < NiSceneStream::GetVersion(3, 3, 0, 12) && m_kFormatPrefs.m_ePixelLayout == 4) ||
        (version >= NiSceneStream::GetVersion(3, 3, 0, 12) &&
         version < NiSceneStream::GetVersion(5, 0, 0, 1) && m_kFormatPrefs.m_ePixelLayout == 5))
    {
        m_kFormatPrefs.m_ePixelLayout = FormatPreferences::LAYOUT_DEFAULT;
    }
    m_bStatic = stream.ReadBool();
}

void NiSourceTexture::LoadBinary(NiSceneStream& stream)
{
    // Replacing this object in the stream may drop the stream's reference.
    NiSourceTexturePtr self = this;
    NiTexture::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    // True when the texture was saved without pixel data, so that the image has to come from a
    // file.
    const bool external = stream.ReadBool();
    if (version >= NiSceneStream::GetVersion(10, 0, 1, 4))
    {
        m_pcFileName = stream.ReadCString();
        // In this layout the name and the link are both present whatever the external flag says,
        // so both are read here.
        stream.PushLinkCount(1);
        stream.ReadObjectLink();
    }
    else if (external)
    {
        m_pcFileName = stream.ReadCString();
        m_spSrcPixelData = nullptr;
        // A count of zero is pushed even without a link, because LinkObjects takes one count for
        // each texture and would otherwise use another object's.
        stream.PushLinkCount(0);
    }
    else
    {
        m_pcFileName = nullptr;
        if (stream.ReadBool())
        {
            stream.PushLinkCount(1);
            stream.ReadObjectLink();
        }
        else
        {
            stream.PushLinkCount(0);
        }
    }
    // A refused name is kept for saving but never opened.
    if (m_pcFileName && stream.AcceptDataFileName(m_pcFileName.get()))
    {
        m_pcPlatformFileName = NiImageHandler::MakePlatformFileName(m_pcFileName.get());
    }
    if (external && m_pcPlatformFileName)
    {
        NiFileSearchPath& search = stream.GetSearchPath();
        search.SetFilePath(m_pcPlatformFileName.get());
        search.Reset();
        std::string candidate;
        NiObject* shared = nullptr;
        // The shared test comes before the next path is fetched, so on a match candidate still
        // holds the path that matched and can be stored below.
        while (!shared && search.GetNextSearchPath(candidate))
        {
            shared = stream.FindSharedTexture(candidate.c_str(), this);
        }
        if (shared)
        {
            SetPlatformFileName(LimitPath(candidate).c_str());
            // Reading goes on after the replacement, as the rest of this block must still be
            // consumed for the next object to start at the right place.
            stream.ReplaceCurrentObject(shared);
        }
        else if (std::string found;
                 FindReadableCandidate(stream, m_pcPlatformFileName.get(), found))
        {
            SetPlatformFileName(found.c_str());
            // The texture is entered under the path that was found, so later textures that resolve
            // to it can share this one. If no candidate is readable, the name stays as it was and
            // nothing is entered.
            stream.AddSharedTexture(m_pcPlatformFileName.get(), this);
        }
    }
    else if (!external && m_pcPlatformFileName)
    {
        // Embedded pixels need no file, so the name is looked up as it stands, without the search
        // path.
        if (NiObject* shared = stream.FindSharedTexture(m_pcPlatformFileName.get(), this))
        {
            stream.ReplaceCurrentObject(shared);
        }
        else
        {
            stream.AddSharedTexture(m_pcPlatformFileName.get(), this);
        }
    }
    LoadPreferences(stream);
    if (version >= NiSceneStream::GetVersion(10, 1, 0, 103))
    {
        // Older files lack this flag, and the member then keeps its value.
        m_bLoadDirectly = stream.ReadBool();
    }
}

void NiSourceTexture::LinkObjects(NiSceneStream& stream)
{
    NiTexture::LinkObjects(stream);
    // Takes the count pushed by LoadBinary; zero means that no link was stored and none may be
    // looked up.
    if (stream.NextLinkCount())
    {
        m_spSrcPixelData = stream.LookupLinkedObjectAs<NiPixelData>();
    }
}

void NiSourceTexture::AfterLinkObjects(NiSceneStream&)
{
    if (ms_bPreload)
    {
        NiEngineLockGuard guard(NiSceneStream::GetStreamLock());
        // The result is not used, so a texture the renderer refuses stays in the loaded scene
        // without failing the load.
        MakeRendererData();
    }
}

bool NiSourceTexture::RegisterForStream(NiSceneStream& stream)
{
    return RegisterWithHeld(NiTexture::RegisterForStream(stream), stream, {m_spSrcPixelData});
}

void NiSourceTexture::SaveBinary(NiSceneStream& stream)
{
    NiTexture::SaveBinary(stream);
    // The order must match the newest branch of LoadBinary: external flag, name, link,
    // preferences, static flag, load flag. The platform name is not written, as loading derives it
    // again from the file name.
    stream.WriteBool(!m_spSrcPixelData);
    stream.WriteCString(m_pcFileName.get());
    stream.WriteLinkId(m_spSrcPixelData);
    stream.WriteS32(m_kFormatPrefs.m_ePixelLayout);
    stream.WriteS32(m_kFormatPrefs.m_eMipMapped);
    stream.WriteS32(m_kFormatPrefs.m_eAlphaFmt);
    stream.WriteBool(m_bStatic);
    stream.WriteBool(m_bLoadDirectly);
}

bool NiSourceTexture::IsEqual(const NiObject* other) const
{
    if (!NiTexture::IsEqual(other))
    {
        return false;
    }
    // The cast has no check of its own and relies on the base comparison having turned down
    // objects of another class. Platform names are not compared, so the same file name resolved to
    // two different paths can still be equal.
    const auto* texture = static_cast<const NiSourceTexture*>(other);
    if (!NiSameText(m_pcFileName.get(), texture->m_pcFileName.get()))
    {
        return false;
    }
    return NiSameObject(m_spSrcPixelData, texture->m_spSrcPixelData) &&
           m_kFormatPrefs == texture->m_kFormatPrefs && m_bStatic == texture->m_bStatic &&
           m_bLoadDirectly == texture->m_bLoadDirectly;
}
