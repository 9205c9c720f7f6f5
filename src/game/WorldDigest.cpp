/*
 * Fingerprints the game state by hashing the save's XML text together with the states of both
 * random generators, or the objects section alone; an empty string reports failure throughout.
 */
#include "game/WorldDigest.h"

#include "core/MTRand.h"
#include "core/PathHelpers.h"
#include "core/Rand15.h"
#include "core/XMLDocument.h"
#include "game/LoadSaveImpl.h"

#include <cctype>
#include <sstream>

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
    const String text = Text();
    // The slice keeps the opening tag and stops before the closing one. Empty text after a failed
    // save finds neither tag and ends in the empty result.
    const size_t start = text.find("<objects>");
    const size_t end = text.find("</objects>");
    if (start == String::npos || end == String::npos || end < start)
    {
        return String();
    }
    return Digest(text.substr(start, end - start));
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
        // Spaces go and letters turn lower case, so "3A 0F" becomes "3a0f"; the unsigned cast
        // keeps tolower defined for negative chars.
        if (c != ' ')
        {
            digest.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
        }
    }
    return digest;
}
