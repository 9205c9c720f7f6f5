#include "objects/DataRef.h"

DataRef::DataRef(const WString& recordName, const WString& folderName)
    : m_recordName(recordName), m_folderName(folderName)
{
    Resolve();
}

DataRef::~DataRef() = default;

bool DataRef::Resolve()
{
    m_object.Release();
    RecordObjectPtr record;
    if (!DATA().GetRecordObject(record, m_recordName, m_folderName))
    {
        return false;
    }
    // The data service builds its record objects as game objects; anything
    // else cannot hold typed settings and counts as no record.
    m_object = dynamic_cast<GameObject*>(record.Get());
    return static_cast<bool>(m_object);
}

bool DataRef::Set(const WString& recordName, const WString& folderName)
{
    m_recordName = recordName;
    m_folderName = folderName;
    return Resolve();
}
