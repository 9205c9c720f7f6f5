// Reads arbitrary bytes as the host's account file, written readable by its owner only as the
// book demands; a loaded book is looked up by the first name of the file.
#include "FuzzSupport.h"
#include "core/Strings.h"
#include "online/login/AccountBook.h"

#include <cstdint>
#include <sys/stat.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
    const fuzzing::InputPath file("accounts.txt");
    if (!file.Write(data, size) || ::chmod(file.String().c_str(), S_IRUSR | S_IWUSR) != 0)
    {
        return 0;
    }
    AccountBook book;
    if (!book.Load(file.Path()))
    {
        return 0;
    }
    const String text(reinterpret_cast<const char*>(data), size);
    const size_t start = text.find_first_not_of(" \t\r\n");
    if (start != String::npos)
    {
        book.Find(text.substr(start, text.find_first_of(" \t\r\n", start) - start));
    }
    return 0;
}
