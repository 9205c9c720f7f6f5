// Separated table files: the bytes of a file decoded as UTF-16 and split into
// columns and rows, with the GUI layouts' "|" and the texts' TAB.
#include "FuzzSupport.h"
#include "core/files/DatabaseFile.h"
#include "core/files/ReadUnicodeTextFile.h"

#include <cstddef>
#include <cstdint>
#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // A refused table is logged: the log goes with the other services at exit.
    fuzzing::QuietServices<>();
    // Bytes without the signature are refused before any table is made of them.
    const std::optional<WString> text = DecodeUnicodeText(data, size);
    if (!text)
    {
        return 0;
    }
    for (const char16_t* separator : {u"|", u"\t"})
    {
        DatabaseFile table(separator);
        table.LoadText(*text);
        uint16_t index = 0;
        table.FindColumn(u"type", index);
        for (size_t column = 0; column < table.GetColumns().size(); ++column)
        {
            if (table.GetColumnCells(column).size() != table.GetRowCount())
            {
                __builtin_trap();
            }
        }
    }
    return 0;
}
