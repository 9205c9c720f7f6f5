// Reads arbitrary bytes as a KFM file, in whichever form the header names.
// A damaged file must give a result code without crashing, reading past the
// data, allocating absurd sizes or expanding chains without end; what was
// read is then queried as the actor manager would.
#include "engine/animation/NiKfmData.h"
#include "engine/system/NiMemoryByteStream.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    NiKfmDataPtr kfm = new NiKfmData;
    kfm->SetCastRoot("C:\\cast\\");
    NiMemoryByteStream stream(data, uint32_t(size));
    if (kfm->LoadFromStream(stream, "C:\\cast\\actors\\fuzz.kfm") != NiKfmData::KFM_SUCCESS)
    {
        return 0;
    }
    kfm->GetFullModelPath();
    for (int32_t id : kfm->GetSequenceIDs())
    {
        kfm->GetFullKfPath(id);
        for (int32_t other : kfm->GetSequenceIDs())
        {
            if (const NiKfmTransition* transition = kfm->GetTransition(id, other))
            {
                kfm->IsChainValid(id, other, *transition);
            }
        }
    }
    return 0;
}
