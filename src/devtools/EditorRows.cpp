/*
 * Stores the edited rows in the object's record through the data store, then has that record
 * written out.
 */
#include "devtools/EditorRows.h"

#include "core/ErrorImpl.h"

void LogUnsavedRow(const EditRow& row, const char* reason)
{
    ERRORLOG()
        .At(u"Source\\EditorRows", __LINE__)
        .Error("\"#\" is not saved: #", HashKeyCache::GetName(row.Key), reason);
}

bool SaveRowsToRecord(const GameObject& object, const RowMap& rows)
{
    for (const auto& entry : rows)
    {
        const auto& row = entry.second;
        if (row.HasDataType)
        {
            // SaveRow's result is dropped on purpose: a refused row is logged and the remaining
            // rows are still saved.
            ForEachRowType([&]<typename T>() { SaveRow<T>(object, row); });
        }
    }
    const WStringList& roots = DATA().GetDataRoots();
    const WString initPath = roots.empty() ? WString(u"init") : roots.front();
    return DATA().SaveRecord(object.recordName, initPath, object.folderName);
}
