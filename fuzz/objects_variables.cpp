// Feeds arbitrary bytes, as an XML file, to the loading of a game object's
// variables: an object holding variables of every saved table reads them back
// from the document's "object" tag, its path through a store that takes any
// bytes.
#include "core/DataImpl.h"
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPathStore.h"
#include "objects/GameObjectPtr.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace {
class NoPath : public iPath
{
public:
    void destroy() override { delete this; }
    uint32_t size() const override { return 0; }
    cPosition position(uint32_t) const override { return {}; }
    uint32_t length() const override { return 0; }
};

class AnyBytes : public GameObjectPathStore
{
public:
    String StorePath(iPath&) override { return {}; }
    iPath* LoadPath(const uint8_t*, size_t) override { return new NoPath; }
};

template <size_t... I> void AddEach(GameObject& object, std::index_sequence<I...>)
{
    (object.AddVariable<TableType<I>>("v" + std::to_string(I), TableType<I>{}), ...);
    // A few names as the game's own saves carry them.
    object.AddVariable<STDvector<uint32_t>>("childidlist", {1, 2});
    object.AddVariable<NiPoint3>("translation", {});
    object.AddVariable<STDvector<String>>("texturelist", {"a"});
}

// The run's own folder, for the input file and the log files.
const std::filesystem::path& RunFolder()
{
    static const std::filesystem::path folder = [] {
        auto path = std::filesystem::temp_directory_path() /
                    ("tolvenar-fuzz-objects-" + std::to_string(getpid()));
        std::filesystem::create_directories(path);
        return path;
    }();
    return folder;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static AnyBytes store;
    // The log files are not what is tested; the services go at exit as in the program.
    static const bool quiet = [] {
        // Every service first, so that the exit step below runs before their accessors forget them.
        ERRORLOG().SetConsoleFlag(false);
        ErrorImpl::SetLogFolder(NarrowToWide(RunFolder().string()) + u"/");
        DATA();
        HASHKEYCACHE();
        GameObject::SetPathStore(&store);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(RunFolder(), ignored);
            SingletonRegistry::Instance().DestroyAll();
        });
        return true;
    }();
    (void)quiet;

    const std::filesystem::path input = RunFolder() / "input.xml";
    FILE* file = std::fopen(input.c_str(), "wb");
    if (!file)
    {
        return 0;
    }
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    GameObjectPtr object = NewGameObject(u"fuzz", u"fuzz");
    AddEach(*object, std::make_index_sequence<kVariableTableCount>());
    XMLDocument document;
    if (document.Open(NarrowToWide(input.string()), XMLDocument::kRead) &&
        document.OpenTag("object", true))
    {
        object->LoadVariables(document, 70);
        // Loading twice reads the same document again.
        object->LoadVariables(document, 66);
    }
    return 0;
}
