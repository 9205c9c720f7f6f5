/*
 * Loads the two key channels of an emitter controller and lists their key counts for debugging.
 * LoadBinary runs the base load, then the birth-rate channel, then the emitter-active channel, and
 * that order has to match the stream. GetDebugStrings reads the same channels back.
 */
#include "engine/particle/controllers/NiPSysEmitterCtlrData.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiPSysEmitterCtlrData, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiPSysEmitterCtlrData)

namespace {
// Indexed by key kind minus one, so kind 2 gives "BEZKEY"; entries must stay in the order of the
// key kinds.
const char* const BirthRateKeyNames[] = {"LINKEY", "BEZKEY", "TCBKEY"};
} // namespace

void NiPSysEmitterCtlrData::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    const bool storesKind = stream.GetFileVersion() >= NiSceneStream::GetVersion(10, 1, 0, 104);
    m_akChannels[BirthRateChannel].Load(stream, FillsDerived);
    m_akChannels[EmitterActiveChannel].Load(stream, FillsDerived, storesKind ? KEY_NONE : KEY_STEP);
}

void NiPSysEmitterCtlrData::GetDebugStrings(NiDebugStrings& strings) const
{
    NiObject::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiPSysEmitterCtlrData"));
    const NiKeyChannel& birthRate = m_akChannels[BirthRateChannel];
    // The range test below keeps kind - 1 inside the name array; other kinds print "Unknown".
    const uint32_t kind = birthRate.GetKeyKind();
    strings.push_back(NiDebugString("Num Birth Rate Keys", birthRate.GetNumKeys()));
    strings.push_back(NiDebugString("Birth Rate Key Type", kind >= KEY_LINEAR && kind <= KEY_TCB
                                                               ? BirthRateKeyNames[kind - 1]
                                                               : "Unknown"));
    strings.push_back(
        NiDebugString("Num Emitter Active Keys", m_akChannels[EmitterActiveChannel].GetNumKeys()));
}
