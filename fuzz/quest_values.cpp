// Sets and operates on a game object's variables as quest commands do, with
// the datatype keyword, the operator code and the value text all taken from
// the input: whatever the text, no conversion or operator may crash or hit
// undefined behaviour (a division by 0, a signed overflow, a float cast out
// of range).
#include "core/ErrorImpl.h"
#include "core/SingletonRegistry.h"
#include "objects/GameObject.h"
#include "objects/variables/HashKeyCache.h"
#include "quest/objects/ObjectParameterOperations.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {
constexpr std::array<std::string_view, 26> kDatatypes = {
    "float",       "double",        "bool",           "char",
    "uchar",       "short",         "ushort",         "long",
    "ulong",       "__int64",       "string",         "wstring",
    "char_vector", "uchar_vector",  "short_vector",   "ushort_vector",
    "long_vector", "ulong_vector",  "float_vector",   "double_vector",
    "bool_vector", "string_vector", "wstring_vector", "class STDvector<__int64>",
    "vec3float",   "Float"};

// One variable of every type the vocabulary names, all under one key.
template <typename... Ts> void AddEveryType(GameObject& object)
{
    (object.AddVariable<Ts>("value", Ts{}), ...);
    (object.AddVariable<STDvector<Ts>>("value", STDvector<Ts>{}), ...);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool ready = [] {
        ERRORLOG().SetConsoleFlag(false);
        // An object made first creates the services objects use before the
        // exit handler, so that the handler still finds them.
        GameObjectPtr(NewGameObject(u"fuzz", u"none"));
        std::atexit([] { SingletonRegistry::Instance().DestroyAll(); });
        return true;
    }();
    (void)ready;
    if (size < 2)
    {
        return 0;
    }
    const std::string_view datatype = kDatatypes[data[0] % kDatatypes.size()];
    const int32_t code = data[1] % 10;
    const std::string_view text(reinterpret_cast<const char*>(data + 2), size - 2);

    GameObjectPtr object(NewGameObject(u"fuzz", u"none"));
    AddEveryType<float, double, bool, int8_t, uint8_t, int16_t, uint16_t, int32_t, uint32_t,
                 int64_t, String, WString>(*object);
    const HashKey key = HashKeyCache::LookupOrAdd("value");
    SetObjectParameterOfType(datatype, key, text, object);
    // Twice, so that an operation also meets the value the text set.
    OperateObjectParameterOfType(datatype, key, text, code, object);
    OperateObjectParameterOfType(datatype, key, text, code, object);
    return 0;
}
