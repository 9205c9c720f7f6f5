/*
 * Holds a blit image that comes either from a named file or from linked pixel data, and streams
 * whichever of the two it has. A file name takes precedence over pixel data when saving. Loading
 * happens in two phases: LoadBinary records whether a link was read, and LinkObjects then resolves
 * it and asks the current renderer for device data. Construction and destruction keep each
 * instance in the shared live list.
 */
#include "engine/main/image/NiBltSource.h"

#include "engine/main/image/NiImageHandler.h"
#include "engine/main/render/NiTextureRenderer.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiBufferedFile.h"
#include "engine/system/NiLiveList.h"

#include <algorithm>
#include <cstring>
#include <string>

NI_IMPLEMENT_CLASS(NiBltSource, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiBltSource)

NiBltSource::NiBltSource()
{
    NiLiveList<NiBltSource>::Add(this);
}

// Delegates to the default constructor, which enters the object in the live list exactly once.
NiBltSource::NiBltSource(NiPixelData* pixels) : NiBltSource()
{
    m_spSrcPixelData = pixels;
}

NiBltSource::~NiBltSource()
{
    // Device data is released first, while the object is still listed and still holds its pixel
    // data.
    m_pkRendererData.reset();
    NiLiveList<NiBltSource>::Remove(this);
    m_spSrcPixelData = nullptr;
}

NiBltSource* NiBltSource::GetListHead()
{
    return NiLiveList<NiBltSource>::GetHead();
}

// The device object's size takes precedence over the pixel data's. With neither present the width
// is 0.
uint32_t NiBltSource::GetWidth() const
{
    if (m_pkRendererData)
    {
        return m_pkRendererData->GetWidth();
    }
    return m_spSrcPixelData ? m_spSrcPixelData->GetWidth() : 0;
}

uint32_t NiBltSource::GetHeight() const
{
    if (m_pkRendererData)
    {
        return m_pkRendererData->GetHeight();
    }
    return m_spSrcPixelData ? m_spSrcPixelData->GetHeight() : 0;
}

void NiBltSource::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    // Cleared on every load, so that a link read earlier cannot make LinkObjects look for one that
    // this load did not read.
    m_bLinkRead = false;
    if (stream.ReadBool())
    {
        m_pcFileName = stream.ReadCString();
        // A refused name is kept for saving but never opened.
        m_pcPlatformFileName = stream.AcceptDataFileName(m_pcFileName.get())
                                   ? NiImageHandler::MakePlatformFileName(m_pcFileName.get())
                                   : nullptr;
        if (!m_pcPlatformFileName)
        {
            return;
        }
        NiFileSearchPath& search = stream.GetSearchPath();
        search.SetFilePath(m_pcPlatformFileName.get());
        search.Reset();
        std::string candidate;
        // The first readable candidate replaces the platform name. If none is readable, the
        // converted name from above stays.
        while (search.GetNextSearchPath(candidate))
        {
            if (NiBufferedFile::Access(candidate.c_str(), NiBufferedFile::READ_ONLY))
            {
                candidate.resize(std::min<size_t>(candidate.size(), 259));
                auto copy = std::make_unique<char[]>(candidate.size() + 1);
                std::memcpy(copy.get(), candidate.c_str(), candidate.size() + 1);
                m_pcPlatformFileName = std::move(copy);
                break;
            }
        }
    }
    else if (stream.ReadBool())
    {
        stream.ReadObjectLink();
        m_bLinkRead = true;
    }
}

void NiBltSource::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    if (!m_bLinkRead)
    {
        return;
    }
    m_spSrcPixelData = stream.LookupLinkedObjectAs<NiPixelData>();
    if (NiTextureRenderer* renderer = NiTextureRenderer::GetCurrent())
    {
        renderer->CreateBltSourceData(this);
    }
}

// Pixel data is registered under the same condition under which SaveBinary writes a link to it,
// namely when there is no file name.
bool NiBltSource::RegisterForStream(NiSceneStream& stream)
{
    if (!NiObject::RegisterForStream(stream))
    {
        return false;
    }
    if (!m_pcFileName && m_spSrcPixelData)
    {
        m_spSrcPixelData->RegisterForStream(stream);
    }
    return true;
}

void NiBltSource::SaveBinary(NiSceneStream& stream)
{
    NiObject::SaveBinary(stream);
    if (m_pcFileName)
    {
        stream.WriteBool(true);
        // Stores the name as originally given, not the path found by the search, which depends on
        // the machine.
        stream.WriteCString(m_pcFileName.get());
        return;
    }
    stream.WriteBool(false);
    stream.WriteBool(m_spSrcPixelData != nullptr);
    if (m_spSrcPixelData)
    {
        stream.WriteLinkId(m_spSrcPixelData);
    }
}
