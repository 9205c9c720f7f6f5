/*
 * Copies the disease settings out of the data records into a map once, so that later lookups need
 * no record access. Fill must run before the two getters can find anything.
 */
#include "actors/visitor/DiseaseTable.h"

#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "objects/DataRef.h"
#include "objects/variables/HashKeyCache.h"

void DiseaseTable::Fill()
{
    static const WString folder = u"disease";
    DataImpl& data = DATA();
    if (!data.GetFolderMap().contains(folder))
    {
        return;
    }
    const HashKey cureKey = HashKeyCache::LookupOrAdd("diseasecure");
    const HashKey scaleKey = HashKeyCache::LookupOrAdd("scaleneedrest");
    const uint32_t count = data.GetRecordCount(folder);
    for (uint32_t index = 0; index < count; ++index)
    {
        const WString name = data.GetRecordName(folder, index);
        const DataRef reference(name, folder);
        const GameObjectPtr& record = reference.GetObject();
        // A record that cannot be resolved and one without a cure are skipped alike; a missing
        // scale still gives a row, with 0.
        const String* cure = record ? record->FindVariableQuiet<String>(cureKey) : nullptr;
        if (!cure)
        {
            continue;
        }
        const float* scale = record->FindVariableQuiet<float>(scaleKey);
        // Assignment through the key replaces an existing row, so filling again refreshes rows but
        // removes none; Clear does that.
        m_rows[WideToNarrow(name)] = Row{*cure, scale ? *scale : 0.0f};
    }
}

bool DiseaseTable::GetDiseaseCure(const String& disease, String& cure) const
{
    // The key and the result must be different strings, because the result is emptied before the
    // lookup.
    cure.clear();
    const auto found = m_rows.find(disease);
    if (found == m_rows.end())
    {
        return false;
    }
    cure = found->second.cure;
    return true;
}

bool DiseaseTable::GetDiseaseScaleNeedRest(const String& disease, float& scale) const
{
    scale = 0.0f;
    const auto found = m_rows.find(disease);
    if (found == m_rows.end())
    {
        return false;
    }
    scale = found->second.scaleNeedRest;
    return true;
}
