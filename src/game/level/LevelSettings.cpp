/*
 * Moves the level rules between the running game and the "locationsettings" tag. Load starts from
 * the defaults of Reset and lays the stored values over them, and Save writes the same parameter
 * names back, so a name changed in one must change in the other. The two static methods work on a
 * document without touching the running rules: ReadOptions looks into a level file, and
 * WriteStartSettings patches a save game that has just been copied. The latter stores a bare file
 * name as the location source, which Load's path check accepts.
 */
#include "game/level/LevelSettings.h"

#include "core/ErrorImpl.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "core/xml/XMLStringList.h"
#include "game/CurrentPlace.h"

#include <algorithm>
#include <string>

namespace {
constexpr char kLevelSettingsLogSource[] = "Source\\LevelSettings";
// Has the same value as LevelLists::kPlayState, the state a started level opens in; the two must
// stay equal.
constexpr char kTestLocationState[] = "jyq3test";

// Relative, and without a ".." level: a path from a file stays in its folders.
bool StaysInFolders(std::u16string_view path)
{
    if (!path.empty() && (path[0] == u'\\' || path[0] == u'/'))
    {
        return false;
    }
    // A colon anywhere is refused, which covers drive paths such as "C:\levels" and "C:levels".
    if (path.find(u':') != std::u16string_view::npos)
    {
        return false;
    }
    size_t start = 0;
    // With <= a path that ends in a separator still gets its empty last part checked; after the
    // last part start is size + 1 and the loop ends.
    while (start <= path.size())
    {
        size_t end = path.find_first_of(u"\\/", start);
        if (end == std::u16string_view::npos)
        {
            end = path.size();
        }
        // Whole parts are compared, so "maps\..\x.loc" is refused while "maps\a..b.loc" passes.
        if (path.substr(start, end - start) == u"..")
        {
            return false;
        }
        start = end + 1;
    }
    return true;
}

// In update mode OpenTag would make a missing tag; a start setting needs the tag to be there.
bool OpenExistingTag(XMLDocument& document, std::string_view name)
{
    // Looks among the entries at the document's current position, so the parent of the wanted tag
    // must be the open one.
    const StringList names = document.GetEntryNames();
    return std::find(names.begin(), names.end(), name) != names.end() &&
           document.OpenTag(name, true);
}

// Leaves "disposalenabled" to its callers, because ReadOptions needs to know whether that
// parameter was found.
void ReadOptionValues(XMLDocument& document, LevelOptions& options)
{
    document.GetParameter(true, "unlimitedcreditline", options.unlimitedCreditLine);
    document.GetParameter(true, "unlockedfacilities", options.unlockedFacilities);
    document.GetParameter(true, "lockedparklevel", options.lockedParkLevel);
    document.GetParameter(true, "globalmarketanimalsenabled", options.globalMarketAnimalsEnabled);
    document.GetParameter(true, "globalmarketstaffenabled", options.globalMarketStaffEnabled);
}
} // namespace

bool LevelSettings::Load(XMLDocument& document, int32_t /*version*/)
{
    // The version is not used: all versions are read the same way.
    return Load(document);
}

bool LevelSettings::Load(XMLDocument& document)
{
    // Comes before the tag is looked for, so a document without settings leaves the defaults and
    // not the rules of the level before.
    Reset();
    if (!document.OpenTag("locationsettings", true))
    {
        return true;
    }
    WString source;
    if (document.GetParameter(true, "locationsource", source))
    {
        // An empty source passes this check and is then handled by the fallback below.
        if (StaysInFolders(source))
        {
            locationSource = source;
        }
        else
        {
            ERRORLOG()
                .At(kLevelSettingsLogSource, __LINE__)
                .Error("locationsource '#' leaves the level folders, refused", source);
        }
    }
    // Reached with an empty source when neither the current place nor the document gave one; in
    // the play state the place's location is then taken as it is.
    if (locationSource.empty())
    {
        const CurrentPlace place = CurrentPlace::Get();
        if (place.state == kTestLocationState)
        {
            locationSource = place.location;
        }
    }
    document.GetParameter(true, "animalsellfactor", animalSellFactor);
    // Reset does not touch this flag, so it is cleared here before the document is asked for it.
    firstStarted = false;
    document.GetParameter(true, "firststarted", firstStarted);
    ReadOptionValues(document, options);
    document.GetParameter(true, "disposalenabled", options.disposalEnabled);
    ReadStringList(document, "buildcategorieshidden", buildCategoriesHidden);
    randomQuestsActive = false;
    document.GetParameter(true, "randomquestsactive", randomQuestsActive);
    // The limit is applied only to a value that was really read; anything above it is lowered to
    // it.
    if (document.GetParameter(true, "randomquestsprobability", randomQuestsProbability) &&
        randomQuestsProbability > kMaxRandomQuestsProbability)
    {
        randomQuestsProbability = kMaxRandomQuestsProbability;
    }
    document.GetParameter(true, "randomquestsnumber", randomQuestsNumber);
    document.CloseTag();
    return true;
}

bool LevelSettings::Save(XMLDocument& document)
{
    // The && chain stops at the first write that fails, and the parameters after it are then not
    // written.
    return document.OpenTag("locationsettings") &&
           document.Parameter("locationsource", locationSource) &&
           document.Parameter("animalsellfactor", animalSellFactor) &&
           document.Parameter("firststarted", firstStarted) &&
           document.Parameter("unlimitedcreditline", options.unlimitedCreditLine) &&
           document.Parameter("unlockedfacilities", options.unlockedFacilities) &&
           document.Parameter("lockedparklevel", options.lockedParkLevel) &&
           document.Parameter("globalmarketanimalsenabled", options.globalMarketAnimalsEnabled) &&
           document.Parameter("globalmarketstaffenabled", options.globalMarketStaffEnabled) &&
           document.Parameter("disposalenabled", options.disposalEnabled) &&
           WriteStringList(document, "buildcategorieshidden", buildCategoriesHidden) &&
           document.Parameter("randomquestsactive", randomQuestsActive) &&
           document.Parameter("randomquestsprobability", randomQuestsProbability) &&
           document.Parameter("randomquestsnumber", randomQuestsNumber) && document.CloseTag();
}

void LevelSettings::SetFlag(Flag flag, bool value)
{
    // The change lasts until the next Reset, which only the locked park level survives. The other
    // options have no flag and are left alone.
    switch (flag)
    {
    case Flag::marketAnimals:
        options.globalMarketAnimalsEnabled = value;
        break;
    case Flag::marketStaff:
        options.globalMarketStaffEnabled = value;
        break;
    case Flag::disposal:
        options.disposalEnabled = value;
        break;
    case Flag::lockedParkLevel:
        options.lockedParkLevel = value;
        break;
    }
}

void LevelSettings::Reset()
{
    SetDefaultLocationSource();
    animalSellFactor = 1.0f;
    // The locked park level is carried across the reset; all other options return to their
    // defaults.
    const bool lockedParkLevel = options.lockedParkLevel;
    options = LevelOptions();
    options.lockedParkLevel = lockedParkLevel;
    buildCategoriesHidden.clear();
    randomQuestsActive = false;
    randomQuestsProbability = 0;
    randomQuestsNumber = 0;
}

void LevelSettings::SetDefaultLocationSource()
{
    const CurrentPlace place = CurrentPlace::Get();
    // Outside a location state, or without a location, the source keeps its previous value.
    if (place.inLocationState && !place.location.empty())
    {
        WString baseName;
        GetFileBaseName(baseName, place.location, true);
        // The location may be a save game, so only its base name is used: "mission_01.sav" gives
        // "mission_01.loc".
        locationSource = baseName + u".loc";
    }
}

bool LevelSettings::ReadOptions(XMLDocument& document, LevelOptions& target)
{
    if (!document.OpenTag("locationsettings", true))
    {
        return false;
    }
    // Values are collected in a local first, so the caller's options stay as they were when the
    // settings are incomplete.
    LevelOptions read;
    ReadOptionValues(document, read);
    const bool complete = document.GetParameter(true, "disposalenabled", read.disposalEnabled);
    // Closed before the result is looked at, so the document is back at its earlier position
    // either way.
    document.CloseTag();
    if (complete)
    {
        target = read;
    }
    return complete;
}

bool LevelSettings::WriteStartSettings(const WString& savePath, const WString& locationSource,
                                       const StartSettings& settings, bool compress)
{
    if (savePath.empty() || locationSource.empty())
    {
        return false;
    }
    XMLDocument document;
    document.GetTree().SetCompress(compress);
    if (!document.Open(savePath, XMLDocument::kUpdate))
    {
        return false;
    }
    WString sourceName;
    WString extension;
    // Only the file name is stored, without its folder: "levels\mission_01.loc" becomes
    // "mission_01.loc".
    GetFileBaseName(sourceName, locationSource, true);
    GetFileExtension(extension, locationSource);
    bool written =
        OpenExistingTag(document, "locationsettings") &&
        document.Parameter("locationsource", sourceName + extension) &&
        document.Parameter("unlimitedcreditline", settings.options.unlimitedCreditLine) &&
        document.Parameter("unlockedfacilities", settings.options.unlockedFacilities) &&
        document.Parameter("lockedparklevel", settings.options.lockedParkLevel) &&
        document.Parameter("firststarted", true) && document.CloseTag();
    // The deposit and the park level are written only when they were given; otherwise the level
    // file's own values stay in the copy.
    if (written && settings.depositGiven)
    {
        // A given deposit needs the "ecosim" tag in the file. Without it the whole write counts as
        // failed, including the settings above.
        written = OpenExistingTag(document, "ecosim") &&
                  document.Parameter("deposit", settings.deposit) && document.CloseTag();
    }
    if (written && settings.parkLevelGiven)
    {
        // As the statistics store it, so that their load takes the chosen level.
        written = OpenExistingTag(document, "monthdata") &&
                  document.Parameter("parklevel", XMLInt{settings.parkLevel}) &&
                  document.CloseTag();
    }
    if (!written)
    {
        // Drops the changes made so far, so that a half-written set of start settings does not
        // reach the file.
        document.Discard();
        return false;
    }
    // The result of closing decides, as the file may still fail to be written at this point.
    return document.Close();
}
