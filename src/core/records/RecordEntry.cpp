#include "core/records/RecordEntry.h"

#include <utility>

RecordEntry::RecordEntry(WString record, WString folder)
    : m_record(std::move(record)), m_folder(std::move(folder))
{
}

bool RecordEntry::CreateObject(const RecordObjectFactory& factory)
{
    m_object = RecordObjectPtr();
    if (factory)
    {
        m_object = factory(m_record, m_folder);
    }
    return static_cast<bool>(m_object);
}
