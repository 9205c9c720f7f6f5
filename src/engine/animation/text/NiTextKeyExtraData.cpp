/*
 * Streams the text keys through a field list, and compares and prints them. NiFieldObject does the
 * generic work from Fields(), which must therefore name each member that is to be handled.
 */
#include "engine/animation/text/NiTextKeyExtraData.h"

#include "engine/main/object/NiOwnedText.h"
#include "engine/main/stream/NiFieldObjectMethods.h"

constexpr auto NiTextKeyExtraData::Fields()
{
    return std::tuple{
        NiVectorField(&Self::m_kKeys, "m_uiNumKeys"),
    };
}

NI_IMPLEMENT_FIELD_CLASS(NiTextKeyExtraData, NiExtraData);

bool NiTextKeyExtraData::IsEqual(const NiObject* other) const
{
    // The keys alone decide: the name is not compared (unnamed keys are the
    // common case and would never equal themselves).
    const auto* keys = NiDynamicCast<NiTextKeyExtraData>(const_cast<NiObject*>(other));
    // Calls NiObject's comparison directly, skipping the one of NiExtraData; the null test guards
    // the dereference that follows it.
    return NiObject::IsEqual(other) && keys && NiFields::Equal(*this, *keys, Fields());
}

void NiTextKeyExtraData::GetDebugStrings(NiDebugStrings& strings) const
{
    FieldObject::GetDebugStrings(strings);
    for (const NiTextKey& key : m_kKeys)
    {
        const std::string time = NiDebugFormat("%s = %g", "Time", double(key.GetTime()));
        // A key may have no text, and printing a null pointer with %s is undefined.
        const std::string text =
            NiDebugFormat("%s = %s", "Text", key.GetText() ? key.GetText() : "NULL");
        strings.push_back(
            NiDebugString("TextKey", NiDebugFormat("%s : %s", time.c_str(), text.c_str()).c_str()));
    }
}
