/*
 * Obtains the sequence of an old KF file, either as a stored object or rebuilt from a stream
 * helper. GetFromFile loads a stream and passes it to GetFromStream, which chooses between the two
 * by file version. Names and controllers are parallel lists in which equal indices form a pair. A
 * stored sequence fills them in two steps, the names in LoadBinary and the controllers in
 * LinkObjects.
 */
#include "engine/animation/NiSequence.h"

#include "engine/animation/NiSequenceStreamHelper.h"
#include "engine/animation/controllers/NiTransformController.h"
#include "engine/main/extradata/NiStringExtraData.h"
#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiSequence, NiObject);
NI_IMPLEMENT_STREAM_CREATE(NiSequence)

namespace {
constexpr uint32_t FirstSequenceObjectVersion = NiSceneStream::GetVersion(4, 1, 0, 3);
} // namespace

NiSequence::NiSequence(const char* name) : m_pcName(NiCopyText(name)) {}

void NiSequence::SetName(const char* name)
{
    m_pcName = NiCopyText(name);
}

uint32_t NiSequence::AddNameAndController(const char* objectName, NiTimeController* controller)
{
    m_kNames.push_back(NiCopyText(objectName));
    m_kControllers.emplace_back(controller);
    return uint32_t(m_kNames.size() - 1);
}

const char* NiSequence::GetObjectName(uint32_t index) const
{
    return index < m_kNames.size() ? m_kNames[index].get() : nullptr;
}

NiTimeController* NiSequence::GetController(uint32_t index) const
{
    // Between LoadBinary and LinkObjects there can be names without controllers, so the index is
    // checked against this list.
    return index < m_kControllers.size() ? m_kControllers[index].Get() : nullptr;
}

NiRefPtr<NiSequence> NiSequence::GetFromStream(NiSceneStream& stream, uint32_t index,
                                               const char* name)
{
    if (stream.GetFileVersion() < FirstSequenceObjectVersion)
    {
        return CreateFromStreamHelper(stream, index, name);
    }
    NiRefPtr<NiSequence> sequence = index < stream.GetRootCount()
                                        ? NiDynamicCast<NiSequence>(stream.GetRootAt(index))
                                        : nullptr;
    if (sequence && name)
    {
        // Renames the stream's own object, not a copy.
        sequence->SetName(name);
    }
    return sequence;
}

NiRefPtr<NiSequence> NiSequence::GetFromFile(const char* fileName, uint32_t index, const char* name)
{
    NiSceneStream stream;
    if (!stream.LoadFile(fileName))
    {
        return nullptr;
    }
    // The returned reference keeps the sequence alive when the local stream is destroyed.
    return GetFromStream(stream, index, name);
}

NiRefPtr<NiSequence> NiSequence::CreateFromStreamHelper(NiSceneStream& stream, uint32_t index,
                                                        const char* name)
{
    if (stream.GetFileVersion() >= FirstSequenceObjectVersion || index >= stream.GetRootCount())
    {
        return nullptr;
    }
    NiRefPtr<NiSequenceStreamHelper> helper =
        NiDynamicCast<NiSequenceStreamHelper>(stream.GetRootAt(index));
    if (!helper)
    {
        return nullptr;
    }
    NiRefPtr<NiSequence> sequence = new NiSequence(name ? name : helper->GetName());
    for (uint32_t i = 0; i < helper->GetExtraDataSize(); ++i)
    {
        if (auto* keys = NiDynamicCast<NiTextKeyExtraData>(helper->GetExtraDataAt(i)))
        {
            sequence->SetTextKeys(keys);
            // Taken out so that the remaining entries line up with the controllers: of text keys,
            // A and B, only A and B are left to pair with the first two. The sequence already
            // holds its reference to the keys.
            helper->RemoveExtraDataAt(i);
            break;
        }
    }
    NiTimeControllerPtr controller = helper->GetControllers();
    for (uint32_t i = 0; i < helper->GetExtraDataSize(); ++i)
    {
        // An entry that is not a string names no object; its pair is
        // skipped when the sequence is converted.
        const auto* objectName = NiDynamicCast<NiStringExtraData>(helper->GetExtraDataAt(i));
        // Held before SetNext(nullptr) cuts the link, which may be the only reference to the rest
        // of the list.
        NiTimeControllerPtr next = controller ? controller->GetNext() : nullptr;
        // Each remaining entry yields a pair, with a null controller when the list is too short or
        // the controller is of another kind; surplus controllers are ignored.
        sequence->AddNameAndController(objectName ? objectName->GetValue() : nullptr,
                                       NiDynamicCast<NiTransformController>(controller.Get()));
        if (controller)
        {
            controller->SetNext(nullptr);
        }
        controller = next;
    }
    return sequence;
}

void NiSequence::LoadBinary(NiSceneStream& stream)
{
    NiObject::LoadBinary(stream);
    m_pcName = stream.ReadCString();
    m_uiStoredWord = stream.ReadU32();
    // The link to the text keys precedes those to the controllers, and LinkObjects looks them up
    // in the same order.
    stream.ReadObjectLink();
    const uint32_t count = stream.ReadU32();
    // Pairs are added as they arrive, so a damaged count allocates no more
    // than the file holds.
    m_kNames.clear();
    for (uint32_t i = 0; i < count && !stream.IsDamaged(); ++i)
    {
        m_kNames.push_back(stream.ReadCString());
        stream.ReadObjectLink();
    }
}

void NiSequence::LinkObjects(NiSceneStream& stream)
{
    NiObject::LinkObjects(stream);
    m_spTextKeys = stream.LookupLinkedObjectAs<NiTextKeyExtraData>();
    m_kControllers.clear();
    // One link was read per name, so the names decide how many controllers to look up.
    for (size_t i = 0; i < m_kNames.size() && !stream.IsDamaged(); ++i)
    {
        m_kControllers.emplace_back(stream.LookupLinkedObjectAs<NiTimeController>());
    }
}
