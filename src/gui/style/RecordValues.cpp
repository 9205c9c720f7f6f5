/*
 * Covers two kinds of setting the header's template does not read directly: wide texts converted
 * from narrow ones, and colours read channel by channel.
 */
#include "gui/style/RecordValues.h"

#include "core/StringConvert.h"

namespace gui {

void ReadRecordValue(DataRef& record, const char* key, WString& text)
{
    String narrow;
    if (record.HasVariable<String>(key))
    {
        // The String argument selects the template, not this overload, so the call does not
        // recurse.
        ReadRecordValue(record, key, narrow);
        text = NarrowToWide(narrow);
    }
}

void ReadRecordColor(DataRef& record, const std::string& stem, NiColorA& color)
{
    ReadRecordValue(record, (stem + "r").c_str(), color.r);
    ReadRecordValue(record, (stem + "g").c_str(), color.g);
    ReadRecordValue(record, (stem + "b").c_str(), color.b);
    ReadRecordValue(record, (stem + "a").c_str(), color.a);
}

} // namespace gui
