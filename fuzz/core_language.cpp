// Reads arbitrary bytes as the text table "English.txt" of a text folder and
// looks texts up: in the folders and labels the table's first rows name, and
// in names that are not there.
#include "FuzzSupport.h"
#include "core/LanguageImpl.h"

#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
    const fuzzing::InputPath texts("texts");
    texts.Write(data, size, "English.txt");

    for (const bool showMissing : {false, true})
    {
        LanguageImpl language;
        if (!language.Load(u"English", {texts.Wide()}, showMissing))
        {
            return 0;
        }
        // Names made of the input's first units, as text files hold them.
        std::u16string units(size / 2, u'\0');
        std::memcpy(units.data(), data, units.size() * sizeof(char16_t));
        for (size_t length : {size_t(0), size_t(1), size_t(4), size_t(12)})
        {
            const std::u16string name = units.substr(0, length);
            for (const char16_t* folder : {u"gui", u"GUI", u"missing", name.c_str()})
            {
                language.SelectFolder(folder);
                language.GetText(name.c_str());
                language.GetText(u"MainMenu");
                language.GetTextEntry(name.c_str());
                language.HasText(name);
            }
        }
    }
    return 0;
}
