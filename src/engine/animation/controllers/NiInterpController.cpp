#include "engine/animation/controllers/NiInterpController.h"

#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiInterpController, NiTimeController);

NiInterpController::NiInterpController()
{
    SetManagerControlled(false);
}

void NiInterpController::RecomputeKeyTimeRange()
{
    SetKeyTimes(0.0f, 0.0f);
}

void NiInterpController::LoadBinary(NiSceneStream& stream)
{
    NiTimeController::LoadBinary(stream);
    const uint32_t version = stream.GetFileVersion();
    if (version >= NiSceneStream::GetVersion(10, 1, 0, 104) &&
        version <= NiSceneStream::GetVersion(10, 1, 0, 108))
    {
        SetManagerControlled(stream.ReadU8() != 0);
    }
}

void NiInterpController::GetDebugStrings(NiDebugStrings& strings) const
{
    NiTimeController::GetDebugStrings(strings);
    strings.push_back(NiDebugClassHeader("NiInterpController"));
    strings.push_back(NiDebugString("IsManagerControlled", GetManagerControlled()));
}
