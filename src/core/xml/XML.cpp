#include "core/xml/XML.h"

#include "core/ErrorImpl.h"
#include "core/files/Compression.h"
#include "core/files/FileAccess.h"
#include "core/xml/XMLSave.h"

#include <algorithm>
#include <memory>

namespace {
constexpr char16_t kXmlSourceFile[] = u"Source\\XML.cpp";

char LowerXmlChar(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Documents are read lower-cased: names, type names and values alike.
void AssignLower(String& out, std::string_view text)
{
    out.resize(text.size());
    std::transform(text.begin(), text.end(), out.begin(), &LowerXmlChar);
}

bool EqualLower(std::string_view a, std::string_view b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return LowerXmlChar(x) == LowerXmlChar(y); });
}

// Decodes a leaf's text into a new value or vector of the code's type.
template <int32_t Code = kXMLLong>
void StoreValue(XMLEntry& entry, int32_t code, bool isVector, std::string_view text)
{
    if constexpr (Code < kXMLTypeCount)
    {
        if (Code != code)
        {
            StoreValue<Code + 1>(entry, code, isVector, text);
            return;
        }
        using T = typename XMLTypeOfCode<Code>::type;
        if (isVector)
        {
            auto& values = entry.data.template emplace<std::vector<T>>();
            if constexpr (xmltext::kHasVectorText<T>)
            {
                xmltext::ParseVector(text, values);
            }
        }
        else
        {
            xmltext::ParseScalar(text, entry.data.template emplace<T>());
        }
        entry.type = Code;
        entry.isVector = isVector;
    }
}

// The code of a type name; names are compared exactly.
int32_t CodeOfTypeName(std::string_view name)
{
    for (int32_t code = kXMLLong; code < kXMLTypeCount; ++code)
    {
        if (name == XMLTypeNames[code])
        {
            return code;
        }
    }
    return kXMLNoType;
}

void AppendVectorText(const XMLEntry& entry, String& out)
{
    std::visit(
        [&](const auto& data) {
            using D = std::decay_t<decltype(data)>;
            if constexpr (requires { typename D::value_type; } && !std::is_same_v<D, String> &&
                          !std::is_same_v<D, WString>)
            {
                using T = typename D::value_type;
                if constexpr (xmltext::kHasVectorText<T>)
                {
                    for (const T& value : data)
                    {
                        xmltext::AppendElement(out, value);
                    }
                }
                else if (!data.empty())
                {
                    // Elements are lost: a fault of the caller that stored them.
                    XMLSave::ReportStringVector();
                }
            }
        },
        entry.data);
}

void AppendScalarText(const XMLEntry& entry, String& out)
{
    std::visit(
        [&](const auto& data) {
            using D = std::decay_t<decltype(data)>;
            if constexpr (GetTypeCode<D>() != kXMLNoType)
            {
                xmltext::AppendScalar(out, data);
            }
        },
        entry.data);
}
} // namespace

// A recursive descent over the text, one call per level. The text is used as
// it is; what is stored from it (names and values) is lower-cased on the way,
// so a large document is not copied first.
class XML::Parser
{
public:
    Parser(XML& tree, std::string_view text, std::u16string_view source)
        : m_tree(tree), m_text(text), m_source(source)
    {
    }

    bool Run()
    {
        size_t position = 0;
        while (!m_aborted)
        {
            ParseLevel(m_tree.m_root, position, 0);
            // ParseLevel stopped at a closing tag that closes nothing: skip it and go on.
            std::string_view tag;
            if (!NextTag(position, tag))
            {
                break;
            }
            Fail(tag, "stray closing tag");
        }
        return !m_failed;
    }

private:
    // The next tag from position, "<" to ">" inclusive; position moves past it.
    bool NextTag(size_t& position, std::string_view& tag)
    {
        const size_t open = m_text.find('<', position);
        if (open == std::string_view::npos)
        {
            return false;
        }
        const size_t close = m_text.find('>', open + 1);
        if (close == std::string_view::npos)
        {
            Fail(m_text.substr(open), "unfinished tag");
            return false;
        }
        tag = m_text.substr(open, close - open + 1);
        position = close + 1;
        return true;
    }

    static bool Closes(std::string_view close, std::string_view open)
    {
        return close.size() == open.size() + 1 && close[1] == '/' &&
               EqualLower(close.substr(2), open.substr(1));
    }

    // Returns after the text ends or at a closing tag, which position is left before.
    void ParseLevel(XMLLevel& level, size_t& position, int depth)
    {
        while (!m_aborted)
        {
            size_t after = position;
            std::string_view tag;
            if (!NextTag(after, tag) || tag.find('/') != std::string_view::npos)
            {
                return;
            }
            const std::string_view rawName = tag.substr(1, tag.size() - 2);
            size_t afterNext = after;
            std::string_view next;
            if (!NextTag(afterNext, next))
            {
                EndInsideElement(tag);
                return;
            }
            AssignLower(m_name, rawName);
            if (Closes(next, tag))
            {
                StoreLeaf(level, m_name, m_text.substr(after, afterNext - next.size() - after));
                position = afterNext;
                continue;
            }
            if (depth >= kMaxDepth)
            {
                // Refused before the recursion could exhaust the stack.
                Fail(tag, "nesting too deep");
                m_aborted = true;
                return;
            }
            ParseContainer(level, m_name, after, depth);
            std::string_view close;
            if (!NextTag(after, close))
            {
                EndInsideElement(tag);
                return;
            }
            if (!Closes(close, tag))
            {
                Fail(close, "closing tag does not match");
            }
            position = after;
        }
    }

    // A container whose name is taken by an earlier container merges into it;
    // one whose name is taken by a value is parsed and dropped. The name is
    // used up before the child level is parsed.
    void ParseContainer(XMLLevel& level, std::string_view name, size_t& position, int depth)
    {
        XMLLevel* child = m_tree.AddChild(name, &level);
        if (!child)
        {
            child = m_tree.FindChild(&level, name, true);
        }
        if (child)
        {
            ParseLevel(*child, position, depth + 1);
            return;
        }
        XMLLevel dropped;
        ParseLevel(dropped, position, depth + 1);
    }

    void StoreLeaf(XMLLevel& level, std::string_view name, std::string_view text)
    {
        const size_t dot = name.rfind('.');
        if (dot == std::string_view::npos)
        {
            return;
        }
        const std::string_view valueName = name.substr(0, dot);
        std::string_view typeName = name.substr(dot + 1);
        const bool isVector = !typeName.empty() && typeName[0] == 'v';
        if (isVector)
        {
            typeName.remove_prefix(1);
        }
        const int32_t code = CodeOfTypeName(typeName);
        if (code == kXMLNoType)
        {
            return;
        }
        if (isVector)
        {
            if (level.entries.find(valueName) != level.entries.end())
            {
                LogNotFound(valueName);
                return;
            }
            if (code == kXMLWString)
            {
                // Damaged or foreign input, not a fault of the program: the console log.
                ERRORLOG().At(kXmlSourceFile, __LINE__).Console("Nicht implementiert!");
                return;
            }
        }
        AssignLower(m_value, text);
        StoreValue(level.entries[String(valueName)], code, isVector, m_value);
    }

    // Logs the first fault, at the line of the tag where it was found.
    // Nothing follows, so the parse ends here; the open levels must not read their remaining
    // text again, which at every level would parse the same elements once more.
    void EndInsideElement(std::string_view tag)
    {
        Fail(tag, "text ends inside an element");
        m_aborted = true;
    }

    void Fail(std::string_view tag, const char* what)
    {
        if (m_failed)
        {
            return;
        }
        m_failed = true;
        const auto at = size_t(tag.data() - m_text.data());
        const auto line = uint32_t(1 + std::count(m_text.begin(), m_text.begin() + at, '\n'));
        ERRORLOG()
            .At(kXmlSourceFile, __LINE__)
            .Console(u"Damaged XML at line # (#) in \"#\"", line, what,
                     std::u16string_view(m_source));
    }

    XML& m_tree;
    std::string_view m_text;
    std::u16string_view m_source;
    // Lower-cased copies of the current element's name and value text.
    String m_name;
    String m_value;
    bool m_failed = false;
    bool m_aborted = false;
};

bool XML::Load(const WString& path)
{
    FileBytes bytes;
    const FileReadResult result = ReadWholeFile(path, kMaxFileSize, bytes);
    if (result != FileReadResult::Read)
    {
        ERRORLOG()
            .At(kXmlSourceFile, __LINE__)
            .Console(IsMissingFile(result), u"XML file \"#\" cannot be read (#)", path,
                     FileReadReason(result));
        return false;
    }
    return LoadFromMemory(bytes.View(), path);
}

bool XML::LoadFromMemory(std::string_view bytes, std::u16string_view source)
{
    if (Compression::HasPrefix(bytes.data(), bytes.size()))
    {
        Compression expanded;
        if (!expanded.ExpandFile(bytes.data(), bytes.size(), source))
        {
            return false;
        }
        const std::string_view text(reinterpret_cast<const char*>(expanded.GetData()),
                                    expanded.GetSize());
        return Parser(*this, text, source).Run();
    }
    // Plain text ends at its first zero byte.
    return Parser(*this, bytes.substr(0, bytes.find('\0')), source).Run();
}

String XML::WriteText()
{
    String text;
    WriteLevel(m_root, 0, text);
    return text;
}

void XML::WriteLevel(XMLLevel& level, int depth, String& out)
{
    for (auto& [name, entry] : level.entries)
    {
        out.append(size_t(depth), ' ');
        if (entry.type == kXMLNested)
        {
            out.append("<").append(name).append(">\n");
            if (auto* child = std::get_if<std::unique_ptr<XMLLevel>>(&entry.data); child && *child)
            {
                WriteLevel(**child, depth + 1, out);
            }
            out.append(size_t(depth), ' ');
            out.append("</").append(name).append(">\n");
        }
        else
        {
            String tag = name;
            tag.append(".")
                .append(entry.isVector ? "v" : "")
                .append(XMLTypeNames[entry.type])
                .append(">");
            out.append("<").append(tag);
            if (entry.isVector)
            {
                AppendVectorText(entry, out);
            }
            else
            {
                AppendScalarText(entry, out);
            }
            out.append("</").append(tag).append("\n");
        }
        if (m_releaseWhileSaving)
        {
            // The value's memory goes at once, the emptied entries after the loop.
            entry.data.emplace<std::monostate>();
        }
    }
    if (m_releaseWhileSaving)
    {
        level.entries.clear();
    }
}

bool XML::Save(const WString& path)
{
    const String text = WriteText();
    std::unique_ptr<Compression> packed;
    if (m_compress)
    {
        packed = std::make_unique<Compression>();
        if (!packed->Compress(text.data(), text.size()))
        {
            // Short texts do not shrink enough to be packed: such a document is
            // kept as plain text, which every reader takes, instead of being lost.
            ERRORLOG().At(kXmlSourceFile, __LINE__).Console("Compression Failt: '#'", path);
            packed.reset();
        }
    }
    // A packed file is the prefix and the payload; a plain one the text alone.
    const std::string_view prefix =
        packed ? std::string_view(Compression::kPrefix, Compression::kPrefixSize) : "";
    const std::string_view body =
        packed
            ? std::string_view(reinterpret_cast<const char*>(packed->GetData()), packed->GetSize())
            : std::string_view(text);
    const bool written = WriteFileReplacing(path, {prefix, body}, FileBackup::None);
    if (!written)
    {
        ERRORLOG()
            .At(kXmlSourceFile, __LINE__)
            .Console("File \"#\" cannot be opened to write", path);
        return false;
    }
    return true;
}

void XML::Clear(XMLLevel* level)
{
    LevelOrRoot(level).entries.clear();
    if (!level)
    {
        // A closed document does not keep the memory of its last tree.
        m_arena.Trim();
    }
}

XMLLevel* XML::AddChild(std::string_view name, XMLLevel* level)
{
    XMLLevel& target = LevelOrRoot(level);
    const auto [it, added] = target.entries.try_emplace(String(name));
    if (!added)
    {
        return nullptr;
    }
    XMLEntry& entry = it->second;
    entry.type = kXMLNested;
    // The child's entries share the memory of its parent's.
    return entry.data
        .emplace<std::unique_ptr<XMLLevel>>(
            std::make_unique<XMLLevel>(target.entries.get_allocator().resource()))
        .get();
}

XMLLevel* XML::FindChild(XMLLevel* level, std::string_view name, bool quiet)
{
    XMLEntry* entry = Find(LevelOrRoot(level), name, quiet);
    if (!entry || entry->type != kXMLNested)
    {
        return nullptr;
    }
    auto* child = std::get_if<std::unique_ptr<XMLLevel>>(&entry->data);
    return child ? child->get() : nullptr;
}

XMLEntry* XML::Find(XMLLevel& level, std::string_view name, bool quiet)
{
    const auto found = level.entries.find(name);
    if (found == level.entries.end())
    {
        if (!quiet)
        {
            LogNotFound(name);
        }
        return nullptr;
    }
    return &found->second;
}

void XML::LogNotFound(std::string_view name)
{
    ERRORLOG().At(kXmlSourceFile, __LINE__).Console("xml-tag # not found", String(name));
}
