#include "game/recording/WorldDigest.h"

#include "core/MTRand.h"
#include "core/Rand15.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "game/level/LoadSaveImpl.h"

#include <cctype>
#include <sstream>
#include <string_view>

namespace {
// The scanners' announcements of neighbours they have yet to classify. A load
// attaches every object again, which announces it to the scanners around it
// anew, so a loaded park holds announcements that the running park had
// already classified: the objects' state leaves them out.
constexpr std::string_view kPendingAnnouncements = "newinteractorlist";

// The text without the tags of that name and what they hold.
String WithoutTags(String text, std::string_view name)
{
    const String open = "<" + String(name) + ">";
    const String close = "</" + String(name) + ">";
    for (size_t at = text.find(open); at != String::npos; at = text.find(open, at))
    {
        const size_t end = text.find(close, at);
        if (end == String::npos)
        {
            break;
        }
        // The whole lines go, as if the object had no such variable.
        const size_t from = at == 0 ? 0 : text.find_last_not_of(' ', at - 1) + 1;
        text.erase(from, end + close.size() + 1 - from);
        at = from;
    }
    return text;
}
} // namespace

String WorldDigest::Text()
{
    // The document collects the save in memory; it is discarded, never written.
    XMLDocument document;
    if (!document.Open(u"worlddigest.sav", XMLDocument::kCreate) || !LOADSAVE().Save(document))
    {
        document.Discard();
        return String();
    }
    std::ostringstream generators;
    MTRAND().SaveState(generators);
    generators << "\n" << RAND15().GetState() << "\n";
    String text = document.GetTree().WriteText();
    document.Discard();
    const std::string states = generators.str();
    text.append(states.data(), states.size());
    return text;
}

String WorldDigest::Compute()
{
    return Digest(Text());
}

String WorldDigest::ComputeObjects()
{
    // Every object of the location, not only those a save keeps, so that one
    // a save leaves out shows as a difference between the running park and
    // the loaded one.
    XMLDocument document;
    if (!document.Open(u"worlddigest.sav", XMLDocument::kCreate) ||
        !LoadSaveImpl::SaveObjects(document, LoadSaveImpl::ObjectChoice::Location))
    {
        document.Discard();
        return String();
    }
    const String text = document.GetTree().WriteText();
    document.Discard();
    return Digest(WithoutTags(text, kPendingAnnouncements));
}

String WorldDigest::Digest(const String& text)
{
    String spaced;
    if (text.empty() || !HashText(text, spaced))
    {
        return String();
    }
    String digest;
    for (const char c : spaced)
    {
        if (c != ' ')
        {
            digest.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return digest;
}
