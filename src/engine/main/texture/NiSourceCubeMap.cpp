/*
 * Loads, links, saves and compares a texture made of six separately named faces. Loading reads the
 * names and queues six pixel data links, which LinkObjects later resolves in the same order; files
 * marked external also have their images read at once. Image reading and dropping act on the
 * current face, so code that handles the whole cube has to select each face in turn.
 */
#include "engine/main/texture/NiSourceCubeMap.h"

#include "engine/main/image/NiImageHandler.h"
#include "engine/main/render/NiTextureRenderer.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiText.h"

#include <cstring>
#include <string>

NI_IMPLEMENT_CLASS(NiSourceCubeMap, NiSourceTexture);
NI_IMPLEMENT_STREAM_CREATE(NiSourceCubeMap)

void NiSourceCubeMap::LoadImageFromFile()
{
    NiImageHandler* handler = NiImageHandler::GetImageHandler();
    if (!HasValidFace() || !handler || !m_apcFileName[m_iCurrentFace])
    {
        return;
    }
    NiPixelDataPtr& face = m_aspPixelData[m_iCurrentFace];
    // The face's present pixel data is passed in along with the name, and the result replaces it.
    // The inherited source pointer then refers to the same data as the current face.
    face = handler->ReadImage(m_apcPlatformFileName[m_iCurrentFace].get(), face);
    m_spSrcPixelData = face;
}

void NiSourceCubeMap::DropPixelData()
{
    m_spSrcPixelData = nullptr;
    if (HasValidFace())
    {
        m_aspPixelData[m_iCurrentFace] = nullptr;
    }
}

bool NiSourceCubeMap::MakeRendererData()
{
    NiTextureRenderer* renderer = NiTextureRenderer::GetCurrent();
    // Having no renderer counts as success, so only a renderer that fails to make the data gives
    // false.
    return !renderer || renderer->CreateSourceCubeMapData(this);
}

void NiSourceCubeMap::LoadBinary(NiSceneStream& stream)
{
    // Goes past NiSourceTexture to NiTexture, because the cube block has its own layout of names
    // and links. SaveBinary and LinkObjects skip the same class and must stay in step.
    NiTexture::LoadBinary(stream);
    const bool external = stream.ReadBool();
    for (uint32_t face = 0; face < FaceCount; ++face)
    {
        m_apcFileName[face] = stream.ReadCString();
        // A refused name is kept for saving but never opened.
        m_apcPlatformFileName[face] =
            stream.AcceptDataFileName(m_apcFileName[face].get())
                ? NiImageHandler::MakePlatformFileName(m_apcFileName[face].get())
                : nullptr;
    }
    // Face 0 also supplies the names of the texture as a whole, unless it already has one.
    if (m_apcFileName[0] && !m_pcFileName)
    {
        m_pcFileName = NiStrdup(m_apcFileName[0].get());
        m_pcPlatformFileName = NiStrdup(m_apcPlatformFileName[0].get());
    }
    // The count goes in ahead of the six links, and LinkObjects takes it out before looking any of
    // them up.
    stream.PushLinkCount(FaceCount);
    for (uint32_t face = 0; face < FaceCount; ++face)
    {
        stream.ReadObjectLink();
    }
    if (external)
    {
        for (uint32_t face = 0; face < FaceCount; ++face)
        {
            std::string found;
            if (m_apcPlatformFileName[face] &&
                FindReadableCandidate(stream, m_apcPlatformFileName[face].get(), found))
            {
                // The path that was found replaces the platform name before the image is read,
                // since LoadImageFromFile opens that name.
                m_apcPlatformFileName[face] = NiStrdup(found.c_str());
            }
            m_iCurrentFace = static_cast<int32_t>(face);
            LoadImageFromFile();
        }
    }
    LoadPreferences(stream);
}

void NiSourceCubeMap::LinkObjects(NiSceneStream& stream)
{
    NiTexture::LinkObjects(stream);
    if (stream.NextLinkCount() == FaceCount)
    {
        for (NiPixelDataPtr& face : m_aspPixelData)
        {
            face = stream.LookupLinkedObjectAs<NiPixelData>();
        }
    }
}

bool NiSourceCubeMap::RegisterForStream(NiSceneStream& stream)
{
    bool result = NiSourceTexture::RegisterForStream(stream);
    for (NiPixelDataPtr& face : m_aspPixelData)
    {
        if (face)
        {
            // The call stands before the && so that every face present is registered even after an
            // earlier failure; the other order would skip the rest.
            result = face->RegisterForStream(stream) && result;
        }
    }
    return result;
}

void NiSourceCubeMap::SaveBinary(NiSceneStream& stream)
{
    NiTexture::SaveBinary(stream);
    // Face 0 alone decides the external flag: with pixel data there, false is written for the
    // whole cube.
    stream.WriteBool(!m_aspPixelData[0]);
    for (const auto& name : m_apcFileName)
    {
        stream.WriteCString(name.get());
    }
    for (const NiPixelDataPtr& face : m_aspPixelData)
    {
        stream.WriteLinkId(face);
    }
    stream.WriteS32(m_kFormatPrefs.m_ePixelLayout);
    stream.WriteS32(m_kFormatPrefs.m_eMipMapped);
    stream.WriteS32(m_kFormatPrefs.m_eAlphaFmt);
    stream.WriteBool(m_bStatic);
}

bool NiSourceCubeMap::IsEqual(const NiObject* other) const
{
    if (!NiTexture::IsEqual(other))
    {
        return false;
    }
    // The cast is unchecked and relies on the base comparison having turned away null and other
    // classes.
    const auto* cube = static_cast<const NiSourceCubeMap*>(other);
    for (uint32_t face = 0; face < FaceCount; ++face)
    {
        const NiPixelData* mine = m_aspPixelData[face];
        const NiPixelData* theirs = cube->m_aspPixelData[face];
        // Two faces without pixel data match, while one with and one without differ. Platform
        // names are left out of the comparison.
        if (!NiSameText(m_apcFileName[face].get(), cube->m_apcFileName[face].get()) ||
            !mine != !theirs || (mine && !mine->IsEqual(theirs)))
        {
            return false;
        }
    }
    return m_kFormatPrefs == cube->m_kFormatPrefs && m_bStatic == cube->m_bStatic;
}
