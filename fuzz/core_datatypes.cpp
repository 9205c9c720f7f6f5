// Reads arbitrary bytes as a data tree's "datatypes.ini" and a record: the
// input up to the first line "--" is the type table, the rest the record
// "fuzz\record.ini". The record is copied into an object through the value
// converters of its declared types, and then through every converter.
#include "FuzzSupport.h"
#include "core/records/CopyParameter.h"

#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<DataImpl>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const size_t split = text.find("\n--\n");
    const std::string_view types = text.substr(0, split);
    const std::string_view record =
        split == std::string_view::npos ? std::string_view() : text.substr(split + 4);

    const fuzzing::InputPath root("data");
    root.Write(types, "datatypes.ini");
    root.Write(record, "fuzz/record.ini");
    if (!fuzzing::InitDataService(root.Path(), {}))
    {
        return 0;
    }
    fuzzing::CollectedVariables object;
    DataImpl& service = DATA();
    if (!service.CopyRecordToObject(u"record", object, u"fuzz"))
    {
        return 0;
    }
    if (const DataImpl::ParameterMap* parameters = service.GetCurrentRecord())
    {
        for (const auto& [name, values] : *parameters)
        {
            for (const String& type : CopyableTypeNames())
            {
                if (!values.empty())
                {
                    FindParameterCopier(type)(name, object, values);
                }
            }
        }
    }
    Singleton<DataImpl>::Destroy();
    return 0;
}
