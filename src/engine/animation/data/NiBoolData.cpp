/*
 * Loads the single bool channel, passing KEY_NONE when the file stores a kind, which makes the
 * channel read it from the stream.
 */
#include "engine/animation/data/NiBoolData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiBoolData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiBoolData)

void NiBoolData::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    const bool storesKind = stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 1, 0, 104);
    m_akChannels[0].Load(stream, true, storesKind ? KEY_NONE : KEY_STEP);
}
