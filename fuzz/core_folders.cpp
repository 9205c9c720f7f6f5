// Reads arbitrary bytes as "folder.ini" of an init folder and looks up folder
// categories and GUI relations: the built-in names, names the file may
// override and names taken from the input itself.
#include "FuzzSupport.h"
#include "core/files/FolderRelations.h"

#include <cstdint>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<>();
    const fuzzing::InputPath init("init");
    init.Write(data, size, "folder.ini");

    FolderRelations relations;
    relations.Load({init.Wide()});
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view names[] = {"ridedevices",
                                      "Deco",
                                      "default",
                                      "",
                                      "penguins",
                                      "1024x768",
                                      text.substr(0, text.find('='))};
    for (std::string_view name : names)
    {
        relations.GetFolderCategory(name);
        relations.GetGuiRelation(NarrowToWide(name));
    }
    return 0;
}
