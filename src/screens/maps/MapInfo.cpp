/*
 * Turns level names into summaries and fills each from XML, trying the saved game before the level
 * file. BuildList sets the names and progress flags from the list; Read picks the file and hands
 * the open document to ReadDocument, which takes the values and sets loaded last. LoadLevelShot
 * follows the same preference for the picture. Both rely on SavedGamePath, where an empty path
 * means there is no saved game to try.
 */
#include "screens/maps/MapInfo.h"

#include "app/FrameServices.h"
#include "core/StringConvert.h"
#include "core/files/FileAccess.h"
#include "core/files/PathHelpers.h"
#include "core/xml/XMLDocument.h"
#include "game/level/LevelList.h"
#include "game/level/LevelLists.h"
#include "game/level/LevelSettings.h"
#include "game/level/LoadSaveImpl.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/textures/TextureManager.h"
#include "gui/IGuiApplication.h"

namespace {

constexpr int kWaitCursor = 5;
constexpr int kStandardCursor = 2;

void SelectMapCursor(int kind)
{
    if (CursorLink* cursor = FRAMESERVICES().cursor)
    {
        cursor->SetCursor(kind, false);
    }
}

bool HasListFlag(LevelList& list, std::string_view name, uint32_t flag)
{
    // A name the list does not know has no flags, so its level counts as locked, unsaved and
    // unsolved.
    const LevelEntry* entry = list.Find(name);
    return entry && (entry->flags & flag) != 0;
}

GuiTexture* LoadMapTexture(const WString& path)
{
    TextureManager* textures = GUIGRAPHICS().textures;
    return textures ? textures->FindOrLoadTexture(path) : nullptr;
}

} // namespace

MapInfo::MapInfo(WString file, WString ext, bool isUnlocked, bool hasSavedGame, bool isSolved)
    : fileName(std::move(file)), extension(std::move(ext)), unlocked(isUnlocked),
      savedGame(hasSavedGame), solved(isSolved)
{
}

std::vector<MapInfo> MapInfo::BuildList(const StringList& names, LevelList& list)
{
    std::vector<MapInfo> summaries;
    for (const String& name : names)
    {
        if (name.empty())
        {
            continue;
        }
        const WString wide = NarrowToWide(name);
        WString base;
        WString extension;
        GetFileBaseName(base, wide, true);
        GetFileExtension(extension, wide);
        // A name without an extension counts as a .loc file. The dot is part of the value because
        // Read joins file name and extension directly.
        extension = extension.empty() ? WString(u".loc") : ToLowerAscii(extension);
        // The flags are looked up by the name as listed, not by the base name split off above.
        summaries.emplace_back(base, extension, HasListFlag(list, name, LevelEntry::kAvailable),
                               HasListFlag(list, name, LevelEntry::kResettable),
                               HasListFlag(list, name, LevelEntry::kFinished));
    }
    return summaries;
}

WString MapInfo::SavedGamePath() const
{
    return savedGame ? LEVELLISTS().GetLevelSavePath(WideToNarrow(fileName)) : WString();
}

bool MapInfo::Read()
{
    SelectMapCursor(kWaitCursor);
    WString path = SavedGamePath();
    // A saved game that is absent or not readable falls back to the level file; one that is
    // readable but then refused does not, and Read fails.
    if (path.empty() || !IsReadableFile(path))
    {
        WString folder;
        if (!LEVELLISTS().FindLevelFile(fileName, extension, folder))
        {
            return false;
        }
        path = folder + u"\\" + fileName + extension;
    }
    XMLDocument document;
    if (!document.Open(path, XMLDocument::kRead) || !ReadDocument(document))
    {
        SelectMapCursor(kStandardCursor);
        return false;
    }
    document.Close();
    return true;
}

bool MapInfo::ReadDocument(XMLDocument& document)
{
    String game;
    int32_t version = 0;
    // Checked before a field is written, so a document refused here leaves the summary as it was.
    if (!document.GetParameter(true, "game", game) || !LoadSaveImpl::IsAcceptedGame(game) ||
        !document.GetParameter(true, "version", version))
    {
        return false;
    }
    numTiles = 0;
    if (document.OpenTag("ground", true))
    {
        // Versions up to 3 pass without a tile count and keep numTiles at 0; from version 4 on, a
        // "ground" tag without the count refuses the document.
        const bool tiles = version <= 3 || document.GetParameter(true, "numtiles", numTiles);
        document.CloseTag();
        if (!tiles)
        {
            return false;
        }
    }
    startCredits = 0;
    levelCredits = 0;
    if (document.OpenTag("ecosim", true))
    {
        document.GetParameter(true, "deposit", startCredits);
        // Kept beside startCredits, which the player may change, so the level's own amount is not
        // lost.
        levelCredits = startCredits;
        document.CloseTag();
    }
    ReadParkLevel(document);
    // This also clears the two changed bits, so a value chosen before the read no longer counts as
    // the player's.
    flags = 0;
    LevelOptions options;
    if (LevelSettings::ReadOptions(document, options))
    {
        flags |= options.unlimitedCreditLine ? kUnlimitedCreditLine : 0;
        flags |= options.unlockedFacilities ? kUnlockedFacilities : 0;
    }
    loaded = true;
    return true;
}

void MapInfo::ReadParkLevel(XMLDocument& document)
{
    // Without "monthdata" the park level keeps the value it had, which is 1 in a new summary.
    if (!document.OpenTag("monthdata", true))
    {
        return;
    }
    uint32_t months = 0;
    if (document.GetParameter(true, "monthdatasize", months))
    {
        // The last month's record holds the park level; without months, "monthdata" itself.
        const bool inMonth = months != 0;
        // Months are numbered from 0: with 12 months the last record is the tag "11".
        if (!inMonth || document.OpenTag(ToString(months - 1), true))
        {
            // The statistics store the park level as an "int" tag.
            XMLInt level;
            document.GetParameter(true, "parklevel", level);
            parkLevel = levelParkLevel = level.value;
            if (inMonth)
            {
                // Closes the month's tag where one was opened; "monthdata" has its own close
                // below.
                document.CloseTag();
            }
        }
    }
    document.CloseTag();
}

GuiTexture* MapInfo::LoadLevelShot() const
{
    WString thumbnail = SavedGamePath();
    const size_t dot = thumbnail.rfind(u'.');
    // An empty path has no dot, so a level without a saved game goes straight to the data roots.
    // Otherwise the extension is replaced: "lake.sav" would become "lake.png".
    if (dot != WString::npos)
    {
        thumbnail = thumbnail.substr(0, dot) + u".png";
        if (GuiTexture* texture = LoadMapTexture(thumbnail))
        {
            return texture;
        }
    }
    const gui::IGuiApplication* application = gui::IGuiApplication::Installed();
    if (!application)
    {
        return nullptr;
    }
    for (const WString& root : application->GetCastFolders())
    {
        if (GuiTexture* texture = LoadMapTexture(root + u"\\levelshots\\" + fileName + u".png"))
        {
            return texture;
        }
    }
    return nullptr;
}
