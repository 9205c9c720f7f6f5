/*
 * Fills a map of named sequences from two sources: KF files opened through AddSequence, and
 * records in the stream being loaded. Stream loading takes two passes: LoadBinary reads the plain
 * data and registers object links, then LinkObjects collects the linked objects in the order they
 * were registered. A change to the read order in one pass therefore needs the same change in the
 * other. Every route ends in Store, which picks the map key.
 */
#include "engine/animation/NiKeyframeManager.h"

#include "engine/main/scene/NiAVObject.h"
#include "engine/main/stream/NiSceneStream.h"
#include "engine/system/NiErrorReport.h"

#include <algorithm>
#include <cctype>

NI_IMPLEMENT_CLASS(NiKeyframeManager, NiTimeController);
NI_IMPLEMENT_STREAM_CREATE(NiKeyframeManager)

namespace {
constexpr uint32_t KeyframeManagerLinkedVersion = NiSceneStream::GetVersion(4, 1, 0, 2);

// The KF files being loaded by AddSequence, outermost first.
std::vector<std::string>& KeyframeLoadChain()
{
    // Shared by all managers, because a KF file that is being loaded can contain managers of its
    // own, whose AddSequence calls must see the files already open.
    static std::vector<std::string> chain;
    return chain;
}

// File names compare without case and with either slash.
bool SameKeyframeFile(const std::string& a, const std::string& b)
{
    // The cast matters because std::tolower is undefined for negative values, which a plain char
    // can hold.
    auto fold = [](char c) { return c == '\\' ? '/' : char(std::tolower((unsigned char)c)); };
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [&](char x, char y) { return fold(x) == fold(y); });
}
} // namespace

bool NiKeyframeManager::AddSequence(const char* fileName, const char* name, uint32_t index)
{
    if (!fileName)
    {
        return false;
    }
    std::vector<std::string>& chain = KeyframeLoadChain();
    const std::string file(fileName);
    if (std::any_of(chain.begin(), chain.end(),
                    [&](const std::string& open) { return SameKeyframeFile(open, file); }))
    {
        NiErrorReport::Report(fileName, "the KF file names itself through its keyframe managers");
        return false;
    }
    // Pushed before the load so that nested calls find it, and popped before the result is tested,
    // so a file that failed can be tried again later.
    chain.push_back(file);
    NiSequencePtr sequence = NiSequence::GetFromFile(fileName, index, name);
    chain.pop_back();
    if (!sequence)
    {
        return false;
    }
    if (name)
    {
        // Must precede Store, which takes the map key from the sequence's own name.
        sequence->SetName(name);
    }
    Store(sequence);
    return true;
}

void NiKeyframeManager::Store(NiSequence* sequence)
{
    // A sequence without a name goes under the empty key, which is also what GetSequence looks up
    // for null. A second sequence of the same name replaces the first.
    m_kSequences[sequence->GetName() ? sequence->GetName() : ""] = sequence;
}

NiSequence* NiKeyframeManager::GetSequence(const char* name) const
{
    auto found = m_kSequences.find(name ? name : "");
    return found == m_kSequences.end() ? nullptr : found->second.Get();
}

bool NiKeyframeManager::TargetIsRequiredType() const
{
    return NiDynamicCast<NiAVObject>(m_pkTarget) != nullptr;
}

bool NiKeyframeManager::AddExternalSequence(NiSceneStream& stream, const char* name)
{
    const std::unique_ptr<char[]> file = stream.ReadCString();
    const uint32_t index = stream.ReadU32();
    // Tested only after both fields are read, so a refused file name still leaves the stream at
    // the next record.
    if (stream.IsDamaged() || !stream.AcceptDataFileName(file.get()))
    {
        return false;
    }
    return AddSequence(file.get(), name, index);
}

void NiKeyframeManager::LoadBinary(NiSceneStream& stream)
{
    NiTimeController::LoadBinary(stream);
    m_kSequences.clear();
    m_kPending.clear();
    const bool linked = stream.GetFileVersion() > KeyframeManagerLinkedVersion;
    const uint32_t count = stream.ReadU32();
    uint32_t linkedCount = 0;
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        const bool external = stream.ReadU8() != 0;
        if (linked)
        {
            if (external)
            {
                const std::unique_ptr<char[]> name = stream.ReadCString();
                // The result is ignored: an external sequence that cannot be loaded is left out
                // and the remaining records are still read.
                AddExternalSequence(stream, name.get());
            }
            else
            {
                stream.ReadObjectLink();
                ++linkedCount;
            }
            continue;
        }
        const std::unique_ptr<char[]> name = stream.ReadCString();
        if (external)
        {
            AddExternalSequence(stream, name.get());
            continue;
        }
        PendingSequence& pending = m_kPending.emplace_back();
        pending.m_kName = name ? name.get() : "";
        pending.m_uiStoredWord = stream.ReadU32();
        // The link order per record is text keys first, then one controller per pair. With two
        // pairs that makes three links, which LinkObjects looks up in the same sequence.
        stream.ReadObjectLink();
        const uint32_t pairs = stream.ReadU32();
        for (uint32_t j = 0; j < pairs && !stream.IsDamaged(); ++j)
        {
            const std::unique_ptr<char[]> objectName = stream.ReadCString();
            pending.m_kObjectNames.emplace_back(objectName ? objectName.get() : "");
            stream.ReadObjectLink();
        }
    }
    // Counts only the linked entries: three entries with one external push 2. It is pushed even
    // when 0, since LinkObjects always takes a count.
    stream.PushLinkCount(linkedCount);
}

void NiKeyframeManager::LinkObjects(NiSceneStream& stream)
{
    NiTimeController::LinkObjects(stream);
    const uint32_t linkedCount = stream.NextLinkCount();
    for (uint32_t i = 0; i < linkedCount && !stream.IsDamaged(); ++i)
    {
        // A link that yields no NiSequence is skipped, so the map can end up with fewer entries
        // than the stream listed.
        if (NiSequence* sequence = stream.LookupLinkedObjectAs<NiSequence>())
        {
            Store(sequence);
        }
    }
    for (const PendingSequence& pending : m_kPending)
    {
        NiSequencePtr sequence = new NiSequence(pending.m_kName.c_str());
        sequence->SetStoredWord(pending.m_uiStoredWord);
        sequence->SetTextKeys(stream.LookupLinkedObjectAs<NiTextKeyExtraData>());
        for (const std::string& objectName : pending.m_kObjectNames)
        {
            sequence->AddNameAndController(objectName.c_str(),
                                           stream.LookupLinkedObjectAs<NiTimeController>());
        }
        Store(sequence);
    }
    m_kPending.clear();
}

void NiKeyframeManager::SaveBinary(NiSceneStream& stream)
{
    NiTimeController::SaveBinary(stream);
}
