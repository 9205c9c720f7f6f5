/*
 * Routes each call by mode, either to the in-memory tag tree or to the stream writer, which never
 * touches the tree. Navigation keeps a current level, null for the root, and a stack of the levels
 * above it. Both point into the tree, so they are dropped whenever the tree is cleared. Opening
 * first closes what was open, and closing, discarding and failed opening end in Reset.
 */
#include "core/xml/XMLDocument.h"

#include <algorithm>
#include <charconv>

namespace {
// The limit itself is accepted. With limit 20, "0" and "12" pass; "07", "12a", "-1" and "21" fail,
// as does a number too large for 32 bits.
bool ParseChildNumber(std::string_view name, uint32_t limit, uint32_t& number)
{
    if (name.empty() || (name.size() > 1 && name[0] == '0'))
    {
        return false;
    }
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
    return error == std::errc() && end == name.data() + name.size() && number <= limit;
}
} // namespace

XMLDocument::~XMLDocument()
{
    Close();
}

bool XMLDocument::Open(const WString& path, int32_t mode)
{
    Close();
    // Set only after Close, which saves the previous document to the old path and then clears it.
    m_path = path;
    m_mode = mode;
    bool opened = false;
    switch (mode)
    {
    case kRead:
    case kUpdate:
        opened = m_tree.Load(path);
        m_readOnly = opened && mode == kRead;
        break;
    case kCreate:
        opened = true;
        break;
    case kStream:
        opened = m_writer.OpenFile(path);
        break;
    default:
        break;
    }
    if (!opened)
    {
        // Puts the mode back to kClosed; a failed kUpdate would otherwise save its empty tree over
        // the file on Close.
        Reset();
    }
    return opened;
}

bool XMLDocument::OpenFromMemory(std::string_view bytes, std::u16string_view source)
{
    Close();
    m_mode = kRead;
    m_readOnly = m_tree.LoadFromMemory(bytes, source);
    if (!m_readOnly)
    {
        Reset();
    }
    return m_readOnly;
}

bool XMLDocument::Close()
{
    bool result = true;
    if (m_mode == kCreate || m_mode == kUpdate)
    {
        result = m_tree.Save(m_path);
    }
    else if (m_mode == kStream)
    {
        result = m_writer.Close();
    }
    Reset();
    return result;
}

void XMLDocument::Discard()
{
    if (m_mode == kStream)
    {
        m_writer.Discard();
    }
    Reset();
}

void XMLDocument::Reset()
{
    m_tree.Clear(nullptr);
    // Levels left open by unbalanced navigation are gone with the tree.
    m_levelStack.clear();
    m_readOnly = false;
    m_currentLevel = nullptr;
    m_currentVector = nullptr;
    m_mode = kClosed;
    m_path.clear();
}

bool XMLDocument::OpenTag(std::string_view name, bool quiet)
{
    if (m_mode == kStream)
    {
        return m_writer.OpenTag(name);
    }
    // A writable tree tries to add the child first; when that gives null, or in read mode, the
    // name is looked up instead.
    XMLLevel* child = m_readOnly ? nullptr : m_tree.AddChild(name, m_currentLevel);
    if (!child)
    {
        child = m_tree.FindChild(m_currentLevel, name, quiet);
        if (!child)
        {
            return false;
        }
    }
    // The level pushed is null when leaving the root, so popping it leads back there.
    m_levelStack.push_back(m_currentLevel);
    m_currentLevel = child;
    return true;
}

bool XMLDocument::CloseTag()
{
    if (m_mode == kStream)
    {
        return m_writer.CloseTag();
    }
    if (m_levelStack.empty())
    {
        m_currentLevel = nullptr;
    }
    else
    {
        m_currentLevel = m_levelStack.back();
        m_levelStack.pop_back();
    }
    return true;
}

StringList XMLDocument::GetEntryNames() const
{
    StringList names;
    if (m_mode == kStream)
    {
        return names;
    }
    const XMLLevel& level = m_currentLevel ? *m_currentLevel : const_cast<XML&>(m_tree).Root();
    for (const auto& entry : level.entries)
    {
        names.push_back(entry.first);
    }
    return names;
}

std::vector<uint32_t> XMLDocument::NumberedEntries(int64_t below, bool tagsOnly) const
{
    std::vector<uint32_t> numbers;
    // A count of zero or less ends here; below - 1 would otherwise turn negative and wrap to a
    // huge limit in the cast.
    if (m_mode == kStream || below <= 0)
    {
        return numbers;
    }
    const XMLLevel& level = m_currentLevel ? *m_currentLevel : const_cast<XML&>(m_tree).Root();
    const uint32_t limit = static_cast<uint32_t>(std::min<int64_t>(below - 1, UINT32_MAX));
    for (const auto& [name, entry] : level.entries)
    {
        uint32_t number = 0;
        if ((!tagsOnly || entry.type == kXMLNested) && ParseChildNumber(name, limit, number))
        {
            numbers.push_back(number);
        }
    }
    // Entries come in byte order, where "10" precedes "2", so the numbers need a sort of their
    // own.
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}
