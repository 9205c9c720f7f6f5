// Layout tables: arbitrary bytes read as a "|" table and turned into widgets,
// every row type and column included, with a texture folder that holds a
// texture and a frame sequence.
#include "FuzzSupport.h"
#include "app/events/EventSystem.h"
#include "core/LanguageImpl.h"
#include "gui/Container.h"
#include "gui/ContainerLoad.h"
#include "gui/style/StdValues.h"

#include <cstddef>
#include <cstdint>
#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzing::QuietServices<EventSystem, LanguageImpl, gui::StdValues>();
    static const fuzzing::InputPath textures("textures");
    static const bool written = textures.Write("tex", "ok.tga") &&
                                textures.Write("tex", "spin_0001.png") &&
                                textures.Write("tex", "spin_0002.png");
    (void)written;
    const fuzzing::InputPath table("layout.txt");
    table.Write(data, size);
    std::unique_ptr<gui::Container> root(gui::LoadLayoutTable(
        nullptr, table.Wide(), u"fuzz", {textures.Wide()}, (size & 1) != 0, true));
    return 0;
}
