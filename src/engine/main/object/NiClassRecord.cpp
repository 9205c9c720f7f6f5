#include "engine/main/object/NiClassRecord.h"

#include "engine/main/object/NiObject.h"

bool NiClassRecord::IsExactKindOf(const NiClassRecord& record, const NiObject* object)
{
    return object && object->GetClassRecord() == &record;
}

bool NiClassRecord::IsKindOf(const NiClassRecord& record, const NiObject* object)
{
    return object && object->GetClassRecord()->DerivesFrom(record);
}

bool NiClassRecord::DerivesFrom(const NiClassRecord& record) const
{
    for (const NiClassRecord* walk = this; walk; walk = walk->m_pkBase)
    {
        if (walk == &record)
        {
            return true;
        }
    }
    return false;
}
