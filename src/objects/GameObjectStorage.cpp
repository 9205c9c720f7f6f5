// Saving and loading a game object's variables as typed XML tags inside the
// object's tag, and copying them to another object.
//
// Scalars are one value tag each ("<scale.f>2</scale.f>"); arrays a tag with
// "size" and "btag", the elements as one hexadecimal text; points, matrices and
// path positions a tag with one value tag per element; string lists a tag with
// "size" and one value tag per element named by its index. Variables whose
// names are declared in the data-type table come from the object's record and
// are neither written nor read, except that the int, code and colour tables
// write all theirs.

#include "core/ErrorImpl.h"
#include "core/records/DataImpl.h"
#include "core/xml/XMLDocument.h"
#include "objects/ColorPacking.h"
#include "objects/GameObject.h"
#include "objects/GameObjectPathStore.h"

#include <type_traits>
#include <utility>

namespace {
constexpr char kGameObjectStorageLogSource[] = "Source\\GameObjectStorage";
// No array of the game comes near this; a larger "size" is damaged input.
constexpr int32_t kMaxArraySize = 1 << 20;
// Paths are read from this document version on.
constexpr int32_t kFirstVersionWithPath = 67;

GameObjectPathStore*& PathStore()
{
    static GameObjectPathStore* store = nullptr;
    return store;
}

bool Declared(HashKey key)
{
    return DATA().HasDataType(HashKeyCache::GetName(key));
}

// How a value of a table is held in the document.
template <typename T> struct Stored
{
    using type = T;
    static const T& To(const T& value) { return value; }
    static T From(const T& stored) { return stored; }
};

// Int and code values as 32-bit long tags.
template <typename T>
requires(std::is_same_v<T, GameInt> || std::is_same_v<T, AnimCode> ||
         std::is_same_v<T, NeedCode>) struct Stored<T>
{
    using type = int32_t;
    static int32_t To(T value) { return static_cast<int32_t>(value); }
    static T From(int32_t stored) { return static_cast<T>(stored); }
};

template <> struct Stored<NiColorA>
{
    using type = uint32_t;
    static uint32_t To(const NiColorA& value) { return PackColor(value); }
    static NiColorA From(uint32_t stored) { return UnpackColorA(stored); }
};

// How an array element is held: int and code elements as 4-byte int elements.
template <typename E> struct StoredElement : Stored<E>
{
};

template <typename E>
requires(std::is_same_v<E, GameInt> || std::is_same_v<E, AnimCode> ||
         std::is_same_v<E, NeedCode>) struct StoredElement<E>
{
    using type = XMLInt;
    static XMLInt To(E value) { return XMLInt{static_cast<int32_t>(value)}; }
    static E From(XMLInt stored) { return static_cast<E>(stored.value); }
};

enum class Skip
{
    Declared,
    None
};

class TableWriter
{
public:
    TableWriter(const GameObject& object, XMLDocument& document)
        : m_object(object), m_document(document)
    {
    }

    // One value tag per variable.
    template <typename T> bool Scalars(Skip skip = Skip::Declared)
    {
        for (const auto& [key, entry] : m_object.Table<T>())
        {
            if (skip == Skip::Declared && Declared(key))
            {
                continue;
            }
            if (!m_document.Parameter(HashKeyCache::GetName(key), Stored<T>::To(entry.value)))
            {
                return false;
            }
        }
        return true;
    }

    // A tag per variable holding "size" and the elements in "btag".
    template <typename E> bool Arrays()
    {
        using Element = StoredElement<E>;
        return Tags<STDvector<E>>([this](const STDvector<E>& elements) {
            if (!m_document.Parameter("size", static_cast<int32_t>(elements.size())))
            {
                return false;
            }
            if (m_document.OpenVector<typename Element::type>("btag"))
            {
                for (const E element : elements)
                {
                    m_document.AddElement(typename Element::type(Element::To(element)));
                }
            }
            // The writer's failures stick, so a lost element shows at the tag's close at the
            // latest.
            return true;
        });
    }

    // A tag per variable holding one value tag per named part.
    template <typename T, typename Parts> bool Compounds(const Parts& parts)
    {
        return Tags<T>([this, &parts](const T& value) {
            for (const auto& part : parts)
            {
                if (!m_document.Parameter(part.name, part.get(value)))
                {
                    return false;
                }
            }
            return true;
        });
    }

    // A tag per variable holding "size" and one value tag per element.
    template <typename S> bool StringLists()
    {
        return Tags<STDvector<S>>([this](const STDvector<S>& elements) {
            if (!m_document.Parameter("size", static_cast<int32_t>(elements.size())))
            {
                return false;
            }
            bool written = true;
            for (size_t i = 0; i < elements.size(); ++i)
            {
                written = m_document.Parameter(ToString(i), elements[i]) && written;
            }
            return written;
        });
    }

    bool Path()
    {
        GameObjectPathStore* store = PathStore();
        if (!m_object.path || !store)
        {
            return true;
        }
        static constexpr char kDigits[] = "0123456789abcdef";
        const String bytes = store->StorePath(*m_object.path);
        String text;
        text.reserve(2 * bytes.size());
        for (const char c : bytes)
        {
            const auto byte = static_cast<uint8_t>(c);
            text += kDigits[byte >> 4];
            text += kDigits[byte & 0x0F];
        }
        return m_document.Parameter("path", text);
    }

private:
    // A tag per variable of the table that the data-type table does not declare, its content
    // written by body; the tag is closed whatever the body wrote. False at the first failure.
    template <typename T, typename Body> bool Tags(Body body)
    {
        for (const auto& [key, entry] : m_object.Table<T>())
        {
            if (Declared(key))
            {
                continue;
            }
            if (!m_document.OpenTag(HashKeyCache::GetName(key)))
            {
                return false;
            }
            const bool wrote = body(entry.value);
            if (!m_document.CloseTag() || !wrote)
            {
                return false;
            }
        }
        return true;
    }

    const GameObject& m_object;
    XMLDocument& m_document;
};

class TableReader
{
public:
    TableReader(GameObject& object, XMLDocument& document) : m_object(object), m_document(document)
    {
    }

    template <typename T> bool Scalars()
    {
        for (auto& [key, entry] : m_object.Table<T>())
        {
            typename Stored<T>::type stored{};
            if (!Declared(key) &&
                m_document.GetParameter(false, HashKeyCache::GetName(key), stored))
            {
                entry.value = Stored<T>::From(stored);
            }
        }
        return true;
    }

    template <typename E> bool Arrays()
    {
        using Element = StoredElement<E>;
        using StoredType = typename Element::type;
        return SizedEntries<STDvector<E>>([&](HashKey key, STDvector<E>& elements, int32_t size) {
            if (m_document.OpenVector<StoredType>("btag"))
            {
                const std::vector<StoredType>& stored = *m_document.CurrentVector<StoredType>();
                elements.resize(static_cast<size_t>(size));
                // The last elements of the document fill the array from its end.
                const auto offset = static_cast<int64_t>(stored.size()) - size;
                for (int32_t i = 0; i < size; ++i)
                {
                    if (offset + i >= 0)
                    {
                        elements[static_cast<size_t>(i)] = Element::From(stored[offset + i]);
                    }
                }
                return true;
            }
            if (HoldsOtherVector("btag"))
            {
                LogRefused(key, "its elements are of another type");
                return false;
            }
            elements.resize(static_cast<size_t>(size));
            return true;
        });
    }

    template <typename T, typename Parts> bool Compounds(const Parts& parts)
    {
        for (auto& [key, entry] : m_object.Table<T>())
        {
            if (Declared(key) || !m_document.OpenTag(HashKeyCache::GetName(key)))
            {
                continue;
            }
            for (const auto& part : parts)
            {
                typename std::decay_t<decltype(part)>::Value value{};
                if (!m_document.GetParameter(false, part.name, value))
                {
                    m_document.CloseTag();
                    return false;
                }
                part.set(entry.value, value);
            }
            m_document.CloseTag();
        }
        return true;
    }

    template <typename S> bool StringLists()
    {
        return SizedEntries<STDvector<S>>([&](HashKey, STDvector<S>& elements, int32_t size) {
            elements.resize(static_cast<size_t>(size));
            for (int32_t i = size - 1; i >= 0; --i)
            {
                m_document.GetParameter(false, ToString(i), elements[static_cast<size_t>(i)]);
            }
            return true;
        });
    }

    bool Path()
    {
        GameObjectPathStore* store = PathStore();
        String text;
        if (!store || !m_document.GetParameter(true, "path", text))
        {
            return true;
        }
        String bytes;
        if (!DecodeHex(text, bytes))
        {
            ERRORLOG()
                .At(kGameObjectStorageLogSource, __LINE__)
                .Error("path of game object # is damaged, not loaded", m_object.recordName);
            return false;
        }
        m_object.SetPath(
            store->LoadPath(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        return true;
    }

private:
    // Reads the variables of table T that have a tag with a "size": fill gets the value and
    // the size while the tag is open. A tag without "size" ends the table (false); a size no
    // array can have leaves the variable alone (false, the others are read).
    template <typename T, typename Fill> bool SizedEntries(Fill fill)
    {
        bool result = true;
        for (auto& [key, entry] : m_object.Table<T>())
        {
            if (Declared(key) || !m_document.OpenTag(HashKeyCache::GetName(key)))
            {
                continue;
            }
            int32_t size = 0;
            if (!m_document.GetParameter(false, "size", size))
            {
                m_document.CloseTag();
                return false;
            }
            if (size < 0 || size > kMaxArraySize)
            {
                LogRefused(key, "its size is out of range");
                result = false;
            }
            else
            {
                result = fill(key, entry.value, size) && result;
            }
            m_document.CloseTag();
        }
        return result;
    }

    // Whether the current tag holds a vector of that name of any element type.
    bool HoldsOtherVector(std::string_view name)
    {
        return m_document.OpenVector<int32_t>(name) || m_document.OpenVector<int16_t>(name) ||
               m_document.OpenVector<int8_t>(name) || m_document.OpenVector<uint32_t>(name) ||
               m_document.OpenVector<uint16_t>(name) || m_document.OpenVector<uint8_t>(name) ||
               m_document.OpenVector<float>(name) || m_document.OpenVector<double>(name) ||
               m_document.OpenVector<bool>(name) || m_document.OpenVector<XMLInt>(name) ||
               m_document.OpenVector<XMLUInt>(name) || m_document.OpenVector<int64_t>(name) ||
               m_document.OpenVector<uint64_t>(name);
    }

    void LogRefused(HashKey key, const char* reason)
    {
        ERRORLOG()
            .At(kGameObjectStorageLogSource, __LINE__)
            .Error("variable # of game object # not loaded: #", HashKeyCache::GetName(key),
                   m_object.recordName, reason);
    }

    // Two lower-case hexadecimal digits per byte, high digit first.
    static bool DecodeHex(const String& text, String& bytes)
    {
        if (text.size() % 2 != 0)
        {
            return false;
        }
        auto digit = [](char c) -> int {
            if (c >= '0' && c <= '9')
            {
                return c - '0';
            }
            if (c >= 'a' && c <= 'f')
            {
                return c - 'a' + 10;
            }
            return -1;
        };
        bytes.reserve(text.size() / 2);
        for (size_t i = 0; i < text.size(); i += 2)
        {
            const int high = digit(text[i]);
            const int low = digit(text[i + 1]);
            if (high < 0 || low < 0)
            {
                return false;
            }
            bytes += static_cast<char>(high << 4 | low);
        }
        return true;
    }

    GameObject& m_object;
    XMLDocument& m_document;
};

// The named parts of the compound values.
template <typename T, typename V> struct Part
{
    using Value = V;
    const char* name;
    V (*get)(const T&);
    void (*set)(T&, V);
};

const Part<NiPoint3, float> kPointParts[] = {
    {"x", [](const NiPoint3& p) { return p.x; }, [](NiPoint3& p, float v) { p.x = v; }},
    {"y", [](const NiPoint3& p) { return p.y; }, [](NiPoint3& p, float v) { p.y = v; }},
    {"z", [](const NiPoint3& p) { return p.z; }, [](NiPoint3& p, float v) { p.z = v; }}};

const Part<cPosition, int32_t> kPositionParts[] = {
    {"x", [](const cPosition& p) { return p.x; }, [](cPosition& p, int32_t v) { p.x = v; }},
    {"y", [](const cPosition& p) { return p.y; }, [](cPosition& p, int32_t v) { p.y = v; }},
    {"cell", [](const cPosition& p) { return p.cell; },
     [](cPosition& p, int32_t v) { p.cell = v; }}};

template <int R, int C> constexpr Part<NiRotMatrix, float> MatrixPart(const char* name)
{
    return {name, [](const NiRotMatrix& m) { return m.GetEntry(R, C); },
            [](NiRotMatrix& m, float v) { m.SetEntry(R, C, v); }};
}

const Part<NiRotMatrix, float> kMatrixParts[] = {
    MatrixPart<0, 0>("0x0"), MatrixPart<0, 1>("0x1"), MatrixPart<0, 2>("0x2"),
    MatrixPart<1, 0>("1x0"), MatrixPart<1, 1>("1x1"), MatrixPart<1, 2>("1x2"),
    MatrixPart<2, 0>("2x0"), MatrixPart<2, 1>("2x1"), MatrixPart<2, 2>("2x2")};

template <size_t I> void CopyTable(GameObject& destination, const GameObject& source)
{
    using T = TableType<I>;
    for (const auto& [key, entry] : source.Table<T>())
    {
        destination.AddVariable<T>(HashKeyCache::GetName(key), entry.value);
    }
}

template <size_t... I>
void CopyTables(GameObject& destination, const GameObject& source, std::index_sequence<I...>)
{
    (CopyTable<I>(destination, source), ...);
}
} // namespace

void GameObject::SetPathStore(GameObjectPathStore* store)
{
    PathStore() = store;
}

GameObjectPathStore* GameObject::GetPathStore()
{
    return PathStore();
}

bool GameObject::SaveVariables(XMLDocument& document) const
{
    HASHKEYCACHE();
    TableWriter write(*this, document);
    return write.Scalars<int32_t>() && write.Scalars<int16_t>() && write.Scalars<int8_t>() &&
           write.Scalars<float>() && write.Scalars<double>() && write.Scalars<String>() &&
           write.Scalars<WString>() && write.Scalars<bool>() && write.Scalars<uint32_t>() &&
           write.Scalars<uint16_t>() && write.Scalars<uint8_t>() && write.Scalars<int64_t>() &&
           write.Compounds<NiPoint3>(kPointParts) && write.Scalars<GameInt>(Skip::None) &&
           write.Scalars<AnimCode>(Skip::None) && write.Scalars<NeedCode>(Skip::None) &&
           write.Compounds<cPosition>(kPositionParts) && write.Path() &&
           write.Compounds<NiRotMatrix>(kMatrixParts) && write.Scalars<NiColorA>(Skip::None) &&
           write.Arrays<int32_t>() && write.Arrays<int64_t>() && write.Arrays<int16_t>() &&
           write.Arrays<int8_t>() && write.Arrays<float>() && write.Arrays<double>() &&
           write.Arrays<bool>() && write.StringLists<String>() && write.StringLists<WString>() &&
           write.Arrays<uint32_t>() && write.Arrays<uint16_t>() && write.Arrays<uint8_t>() &&
           write.Arrays<GameInt>() && write.Arrays<AnimCode>() && write.Arrays<NeedCode>();
}

bool GameObject::LoadVariables(XMLDocument& document, int32_t version)
{
    HASHKEYCACHE();
    TableReader read(*this, document);
    // Every table is read, whatever the others gave.
    bool result = read.Scalars<int32_t>();
    result = read.Scalars<int16_t>() && result;
    result = read.Scalars<int8_t>() && result;
    result = read.Scalars<float>() && result;
    result = read.Scalars<double>() && result;
    result = read.Scalars<String>() && result;
    result = read.Scalars<WString>() && result;
    result = read.Scalars<bool>() && result;
    result = read.Scalars<uint32_t>() && result;
    result = read.Scalars<uint16_t>() && result;
    result = read.Scalars<uint8_t>() && result;
    result = read.Scalars<int64_t>() && result;
    result = read.Compounds<NiPoint3>(kPointParts) && result;
    result = read.Scalars<GameInt>() && result;
    result = read.Scalars<AnimCode>() && result;
    result = read.Scalars<NeedCode>() && result;
    result = read.Compounds<NiRotMatrix>(kMatrixParts) && result;
    result = read.Scalars<NiColorA>() && result;
    result = read.Compounds<cPosition>(kPositionParts) && result;
    if (version >= kFirstVersionWithPath)
    {
        result = read.Path() && result;
    }
    result = read.Arrays<int32_t>() && result;
    result = read.Arrays<int64_t>() && result;
    result = read.Arrays<int16_t>() && result;
    result = read.Arrays<int8_t>() && result;
    result = read.Arrays<float>() && result;
    result = read.Arrays<double>() && result;
    result = read.StringLists<String>() && result;
    result = read.StringLists<WString>() && result;
    result = read.Arrays<bool>() && result;
    result = read.Arrays<uint32_t>() && result;
    result = read.Arrays<uint16_t>() && result;
    result = read.Arrays<uint8_t>() && result;
    result = read.Arrays<GameInt>() && result;
    result = read.Arrays<AnimCode>() && result;
    result = read.Arrays<NeedCode>() && result;
    return result;
}

void GameObject::CopyVariables(const GameObject& source)
{
    if (m_variables.Empty())
    {
        // Nothing to merge with: the copy takes the source's shape and block.
        m_variables.CopyFrom(source.m_variables);
        m_keys.NoteAddedAll(GetShape());
        return;
    }
    HASHKEYCACHE();
    // Tables 0 to 20, then 31, 21 to 30, 32 to 35.
    CopyTables(*this, source, std::make_index_sequence<21>());
    CopyTable<31>(*this, source);
    CopyTables(*this, source, std::index_sequence<21, 22, 23, 24, 25, 26, 27, 28, 29, 30>());
    CopyTables(*this, source, std::index_sequence<32, 33, 34, 35>());
}
