// Feeds arbitrary bytes, as UTF-16 code units, to the object editor as the
// text of one row of every variable type: the row is written back into an
// object holding a variable of that type, saved into the object's record,
// the record written to its file and read back into a fresh object. A value
// written back shows a text that reads back as the same value.
#include "FuzzSupport.h"
#include "devtools/EditorRows.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {
template <typename T> void CheckStableText(const T& value)
{
    if constexpr (std::is_integral_v<T> || std::is_same_v<T, WString> ||
                  std::is_same_v<T, cPosition>)
    {
        if (!(FromWString<T>(ConvertToWString(value)) == value))
        {
            std::abort(); // the shown text does not read back as the value
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl, HashKeyCache>();
    const fuzzing::InputPath root("rows");
    root.Write("", "datatypes.ini");
    root.Write("", "rows/record.ini");
    if (!fuzzing::InitDataService(root.Path(), &GameObject::MakeRecordObject))
    {
        return 0;
    }

    WString text(size / 2, u'\0');
    std::memcpy(text.data(), data, text.size() * 2);
    GameObjectPtr object = NewGameObject(u"record", u"rows");
    RowMap rows;
    int index = 0;
    ForEachRowType([&]<typename T>() {
        const String name = "v" + ToString(index++);
        object->AddVariable<T>(name, ZeroValue<T>());
        EditRow& row = rows.GetOrAdd(NarrowToWide(name));
        row.Text = text;
        row.TypeName = RowTypeName<typename IsRowVector<T>::Element>();
        row.Key = HashKeyCache::LookupOrAdd(name);
        row.IsVector = IsRowVector<T>::value;
        row.HasDataType = true;
        if (!ApplyRow<T>(*object, row))
        {
            std::abort(); // the row's own type must take it
        }
        if constexpr (!IsRowVector<T>::value)
        {
            CheckStableText(object->GetVariable<T>(row.Key));
        }
    });
    SaveRowsToRecord(*object, rows);

    DATA().DropRecord(u"record", u"rows");
    GameObjectPtr reread = NewGameObject(u"record", u"rows");
    DATA().CopyRecordToObject(u"record", *reread, u"rows");
    return 0;
}
