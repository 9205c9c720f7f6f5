/*
 * Resolves a variable's key from its category, then counts the selected objects that match through
 * the base class. Both categories read the same name string but resolve it differently, as a data
 * key or as a need. The key must be set before CountMatches runs.
 */
#include "quest/objectives/object/ObjParamCompareExtended.h"

#include "ai/codes/NeedCodes.h"
#include "core/StringConvert.h"
#include "core/xml/XMLDocument.h"
#include "objects/variables/HashKeyCache.h"
#include "quest/ObjectiveText.h"
#include "quest/QuestSourceLog.h"

bool ObjParamCompareExtended::LoadParameters(XMLDocument* xml)
{
    if (!ObjectParameterCompare::LoadParameters(xml))
    {
        return false;
    }
    if (!xml->GetParameter(false, "keycategory", m_sParameterKeyCategory))
    {
        QuestSourceLog().Console("Could not load object m_sParameterKeyCategory");
        return false;
    }
    return true;
}

bool ObjParamCompareExtended::Compare()
{
    const STDvector<uint32_t> ids = SelectObjectIds();
    const uint32_t required = RequiredCount(ids.size());
    // Too few selected objects fail here, even with "once" set.
    if (ids.size() < required)
    {
        return false;
    }
    if (m_sParameterKeyCategory == "hashkey")
    {
        // A data key is looked up only while it is 0, whereas the need branch sets it again at
        // every call.
        if (m_ulParameterHashKey == 0)
        {
            m_ulParameterHashKey = HashKeyCache::LookupOrAdd(m_sParameterHashKeyString);
        }
    }
    else if (m_sParameterKeyCategory == "need")
    {
        // A name outside the need table stands for need 0, as its code does.
        NeedCode need = NeedCode(0);
        NeedCodes::FindCode(m_sParameterHashKeyString, need);
        const size_t code = static_cast<size_t>(need);
        // The bounds test keeps a code past the table's end from indexing it; such a code gives
        // key 0.
        m_ulParameterHashKey = code < NeedCodes::SatKey.size() ? NeedCodes::SatKey[code] : 0;
    }
    else
    {
        // No other category names a variable.
        return false;
    }
    const uint32_t matched = CountMatches(ids, false);
    // With 3 required and 1 matching, only "once" makes it true. Requiring a match above 0 stops a
    // required count of 0 from passing with no match.
    return matched > 0 && (matched >= required || m_bOnce);
}

WString ObjParamCompareExtended::GetDisplayString() const
{
    return ObjectiveText::FormatInObjectiveSection(
        m_sText, {SelectedObjectsName(String(), false), NarrowToWide(m_sParamterValue)});
}
