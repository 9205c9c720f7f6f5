#pragma once
// One record of the record index: its names and the shared prototype object
// built from it on first request.

#include "core/Strings.h"
#include "core/records/RecordObject.h"

class RecordEntry
{
public:
    RecordEntry(WString record, WString folder);

    const WString& GetRecordName() const { return m_record; }
    const WString& GetFolderName() const { return m_folder; }
    const RecordObjectPtr& GetObject() const { return m_object; }

    // Lets go of the current prototype and builds a new one; true when there is one.
    bool CreateObject(const RecordObjectFactory& factory);

private:
    WString m_record;
    WString m_folder;
    RecordObjectPtr m_object;
};
