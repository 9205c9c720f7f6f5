/*
 * Scans the cast roots into a two-level table of entries, then loads, counts and unloads the
 * objects behind them on request. A load or release lower-cases its cast and name, finds the entry
 * there or in the quality folder, and changes its load count; the first load makes the objects and
 * the last release unloads them. Model loads run between BeginLoad and EndLoad, which set folders
 * on the shared image handler and a flag that bars nested loads. The cast roots have to be set
 * before Initialize, which rebuilds the table. The remaining functions read names, counts,
 * transforms and texture sizes from the same table.
 */
#include "graphicobjects/data/GraphicData.h"

#include "graphicobjects/data/ApplicationDataFileCheck.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/DirectoryWalk.h"
#include "core/files/PathHelpers.h"
#include "engine/main/geometry/NiGeometry.h"
#include "engine/main/image/NiPixelData.h"
#include "engine/main/image/NiPngFileReader.h"
#include "engine/main/properties/NiTexturingProperty.h"
#include "engine/main/scene/NiNode.h"
#include "engine/main/stream/NiSceneStream.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <ctime>
#include <sys/stat.h>

namespace {
constexpr char16_t GraphicDataSource[] = u"Source\\GraphicData";
// Scanned in this order: the first file of a cast and name wins.
constexpr std::u16string_view ScanTags[] = {u"KFM", u"NIF", u"KF", u"BMP", u"TGA", u"PNG", u"DDS"};
// GetFileKind turns a tag's position into its kind, so the order has to match GraphicFileKind. SPT
// is a known kind, but no scan looks for it.
constexpr std::u16string_view KindTags[] = {u"",    u"BMP", u"PNG", u"TGA", u"DDS",
                                            u"NIF", u"KFM", u"KF",  u"SPT"};
// 2 x 2 pixels (r, g, b, a) of the default textures.
constexpr uint8_t DefaultTexturePixels[GraphicData::DefaultTextureCount][4] = {
    {255, 255, 255, 0}, {0, 0, 0, 0}, {255, 255, 255, 255}, {0, 0, 0, 255}, {127, 127, 255, 255}};

// With checking on, files of these tags need a listing to get an entry; images may be unlisted.
bool IsCheckedTag(std::u16string_view tag)
{
    return tag == u"KFM" || tag == u"NIF" || tag == u"KF";
}

// The file's last write as an ordering stamp (a year counts 365 days), or
// -1 when the file cannot be found.
int64_t GraphicFileStamp(const WString& path)
{
    struct stat status
    {
    };
    if (stat(platform::ToHostPath(std::u16string_view(path)).c_str(), &status) != 0)
    {
        return -1;
    }
    const std::time_t seconds = status.st_mtime;
    std::tm local{};
    if (!localtime_r(&seconds, &local))
    {
        return -1;
    }
    // The cast to 64 bits comes before each large product because the sum outgrows 32 signed bits:
    // tm_year counts from 1900 and tm_yday from 0, so 2 January 2001, 00:00:10, gives 101 *
    // 31536000 + 86400 + 10 = 3185222410.
    return int64_t(local.tm_year) * 31536000 + int64_t(local.tm_yday) * 86400 +
           int64_t(local.tm_hour) * 3600 + int64_t(local.tm_min) * 60 + local.tm_sec;
}
} // namespace

// The borrowed pointer is taken from the owned check, so m_pkApplicationCheck has to stay declared
// before m_pkDataFileCheck. SetDataFileCheck changes only the borrowed pointer; the owned check
// lives as long as the registry.
GraphicData::GraphicData()
    : m_pkApplicationCheck(std::make_unique<ApplicationDataFileCheck>()),
      m_pkDataFileCheck(m_pkApplicationCheck.get())
{
}

GraphicData::~GraphicData()
{
    Clear();
}

void GraphicData::SetTextureQuality(const WString& quality)
{
    const WString lower = ToLowerAscii(quality);
    // Lookups append the quality to a lower-case cast, so it is kept in lower case too. "None" in
    // any spelling of case becomes the empty quality.
    m_kTextureQuality = lower == u"none" ? WString() : lower;
}

void GraphicData::SetLoadCallback(GraphicFileKind kind, LoadCallback callback)
{
    // A kind beyond the callback array is ignored. Setting a kind again replaces its callback, and
    // an empty one switches it off, since LoadResource tests the slot before the call.
    if (size_t(kind) < m_akLoadCallbacks.size())
    {
        m_akLoadCallbacks[size_t(kind)] = std::move(callback);
    }
}

bool GraphicData::Initialize(bool checkDataFiles)
{
    // Old entries have to go first: AddEntry keeps a name that is already there, so a second
    // Initialize would otherwise hold on to the old paths.
    Clear();
    m_spImageLoader = new GraphicDataImageLoader;
    NiImageHandler::SetImageHandler(m_spImageLoader);
    // PNG files are read by their own reader before any other is asked.
    m_spImageLoader->AddReader(new NiPngFileReader);
    ScanCastRoots(u".", true, checkDataFiles);
    CreateDefaultTextures();
    return true;
}

// Load counts go with their entries: until a new scan, releasing a load taken earlier finds no
// entry and returns false.
void GraphicData::Clear()
{
    // Streams load in the foreground only, so nothing is left to finish.
    m_kCasts.clear();
    for (NiRefPtr<NiSourceTexture>& texture : m_aspDefaultTextures)
    {
        texture = nullptr;
    }
}

void GraphicData::RemoveCast(const WString& cast)
{
    // The key is used as given, so it has to be lower case. Casts of subfolders are keys of their
    // own and stay: removing "a" leaves "a\b". An unknown cast is no error.
    m_kCasts.erase(cast);
}

GraphicFileKind GraphicData::GetFileKind(std::u16string_view tag)
{
    // Starts at 1 so that an empty tag ends as GRAPHIC_NONE, like an unknown one. The comparison
    // is exact, so tags have to be upper case and without a dot.
    for (size_t kind = 1; kind < std::size(KindTags); ++kind)
    {
        if (KindTags[kind] == tag)
        {
            return GraphicFileKind(kind);
        }
    }
    return GRAPHIC_NONE;
}

// ---------------------------------------------------------------------------
// Scanning

void GraphicData::ScanCastRoots(const WString& startFolder, bool recursive, bool checkDataFiles)
{
    // Roots form the outer loop and tags the inner one, which gives the precedence: a BMP of root
    // 0 beats a KFM of the same cast and name in root 1, because AddEntry keeps whichever comes
    // first.
    for (uint32_t root = 0; root < m_kCastRoots.size(); ++root)
    {
        for (std::u16string_view tag : ScanTags)
        {
            ScanCastRoot(root, startFolder, tag, recursive, checkDataFiles && IsCheckedTag(tag));
        }
    }
}

void GraphicData::ScanCastRoot(uint32_t rootIndex, const WString& startFolder,
                               std::u16string_view tag, bool recursive, bool checkDataFiles)
{
    const bool fromRoot = startFolder.empty() || startFolder == u".";
    WString folder = m_kCastRoots[rootIndex] + u"\\";
    if (!fromRoot)
    {
        folder += startFolder + u"\\";
    }
    WStringList files;
    CollectFiles(folder, u"." + WString(tag), recursive, files, true);
    for (const WString& path : files)
    {
        if (path.empty())
        {
            continue;
        }
        WString name;
        GetFileBaseName(name, path, true);
        WString relative;
        GetRelativeFolder(folder, path, relative);
        // The stamp is taken before the checks and the duplicate test, so a file that gets no
        // entry still counts towards the newest file time. A file without a stamp leaves that time
        // alone.
        const int64_t stamp = GraphicFileStamp(path);
        if (stamp != -1)
        {
            m_iNewestFileTime = std::max(m_iNewestFileTime, stamp);
        }
        WString cast = relative;
        if (!fromRoot)
        {
            // Puts the start folder back in front, so a partial scan files under the same casts as
            // a scan from the root: with start folder "a", a file directly in it belongs to "a"
            // and one in its subfolder b to "a\b". This needs a lower-case startFolder.
            cast = relative == u"." ? startFolder : startFolder + u"\\" + relative;
        }
        const bool listed = m_pkDataFileCheck && m_pkDataFileCheck->IsListed(cast, name);
        // A listed file has to pass Verify whatever checkDataFiles says; that flag only decides
        // whether unlisted files are turned away. Mind the arguments: IsListed takes the cast
        // first, Verify the name, and as both are strings the compiler would not notice a swap.
        if (listed && !m_pkDataFileCheck->Verify(name, cast))
        {
            continue;
        }
        if (!listed && checkDataFiles)
        {
            ERRORLOG()
                .At(GraphicDataSource, __LINE__)
                .Console(u"Warning: Security check failed for cast:\t#\t#\t#", cast, name, path);
            continue;
        }
        AddEntry(path, cast, name, tag, rootIndex);
    }
}

bool GraphicData::AddEntry(const WString& path, const WString& cast, const WString& name,
                           std::u16string_view tag, uint32_t rootIndex)
{
    CastTable& table = m_kCasts[cast];
    // Tested before the entry is built, so a duplicate costs no allocation and the first file
    // found stays in place.
    if (table.contains(name))
    {
        return false;
    }
    table.emplace(name, new GraphicDataEntry(path, GetFileKind(tag), rootIndex));
    return true;
}

// ---------------------------------------------------------------------------
// Lookup

GraphicDataEntry* GraphicData::Find(const WString& cast, const WString& name) const
{
    const auto table = m_kCasts.find(cast);
    if (table == m_kCasts.end())
    {
        return nullptr;
    }
    const auto entry = table->second.find(name);
    // The pointer is borrowed. The table holds the reference, so RemoveCast and Clear may end the
    // entry's life.
    return entry == table->second.end() ? nullptr : entry->second.Get();
}

GraphicDataEntry* GraphicData::LookupEntry(std::u16string_view cast, std::u16string_view name) const
{
    const WString lowerCast = ToLowerAscii(cast);
    const WString lowerName = ToLowerAscii(name);
    if (GraphicDataEntry* entry = Find(lowerCast, lowerName))
    {
        return entry;
    }
    // With quality "low", a request for cast "a" that finds nothing there is tried again under
    // "a\low". The plain cast therefore wins when both have the name.
    return Find(lowerCast + u"\\" + m_kTextureQuality, lowerName);
}

GraphicDataEntry* GraphicData::LookupTextureEntry(std::u16string_view cast,
                                                  std::u16string_view name) const
{
    const WString lowerCast = ToLowerAscii(cast);
    const WString lowerName = ToLowerAscii(name);
    GraphicDataEntry* entry = Find(lowerCast, lowerName);
    // A cast has one entry per name, so a model can stand where a texture is wanted. Such an entry
    // does not end the search; the quality folder is asked next.
    if (entry && IsImageKind(entry->GetKind()))
    {
        return entry;
    }
    return Find(lowerCast + u"\\" + m_kTextureQuality, lowerName);
}

bool GraphicData::FindEntry(std::u16string_view cast, std::u16string_view name) const
{
    return LookupEntry(cast, name) != nullptr;
}

GraphicFileKind GraphicData::GetEntryKind(std::u16string_view cast, std::u16string_view name) const
{
    if (const GraphicDataEntry* entry = LookupEntry(cast, name))
    {
        return entry->GetKind();
    }
    // Unlike FindEntry, a miss is logged here, so FindEntry is the one to use for a mere test.
    ERRORLOG()
        .At(GraphicDataSource, __LINE__)
        .Console(u"graphicdata: no entry available (#/#)", WString(cast), WString(name));
    return GRAPHIC_NONE;
}

// ---------------------------------------------------------------------------
// Loading

bool GraphicData::LoadResource(std::u16string_view cast, std::u16string_view name,
                               bool texturesOnly)
{
    // The flag is up between BeginLoad and EndLoad, so a request made while a model is being read
    // is refused here, before any load count changes.
    if (m_bLoading)
    {
        ERRORLOG()
            .At(GraphicDataSource, __LINE__)
            .Console(u"graphicdata: recursion in load resource (#/#)", WString(cast),
                     WString(name));
        return false;
    }
    GraphicDataEntry* entry =
        texturesOnly ? LookupTextureEntry(cast, name) : LookupEntry(cast, name);
    if (!entry)
    {
        ERRORLOG()
            .At(GraphicDataSource, __LINE__)
            .Console(u"graphicdata: graphic resource not available (#/#)", WString(cast),
                     WString(name));
        return false;
    }
    // The count goes up before the load is tried and stays up when it fails, so every call that
    // gets this far needs its own ReleaseResource. Two requests for a broken file both return
    // false and leave a count of 2; after two releases the next request tries the file again.
    if (++entry->m_uiLoadCount > 1)
    {
        // Loaded (or tried) before: the answer is whether its objects exist,
        // so a broken file keeps answering false until it is released.
        return entry->HasObjects();
    }
    // The requested cast is passed on, without the quality folder, even when the entry was found
    // there: BeginLoad sets the quality separately as the platform subfolder.
    if (!LoadObjects(*entry, ToLowerAscii(cast)))
    {
        return false;
    }
    // Runs on the load that brings the count to 1, not on further ones. EndLoad has already
    // cleared the flag, so LoadResource calls made by the callback are not refused as recursion.
    if (entry->GetKind() != GRAPHIC_SPT && m_akLoadCallbacks[entry->GetKind()])
    {
        m_akLoadCallbacks[entry->GetKind()](*entry);
    }
    return true;
}

bool GraphicData::LoadObjects(GraphicDataEntry& entry, const WString& cast)
{
    const String path = WStringToString(entry.GetPath());
    switch (entry.GetKind())
    {
    case GRAPHIC_KFM: {
        BeginLoad(cast, entry.GetCastRootIndex());
        const String root = WStringToString(m_kCastRoots[entry.GetCastRootIndex()] + u"\\");
        entry.m_spActorManager =
            NiKfmAnimator::Create(path.c_str(), false, m_bPreloadAnimations, nullptr, root.c_str());
        // Ends the load before the result is tested. If a failure returned with the flag still up,
        // every later LoadResource would be refused as recursion.
        EndLoad();
        if (!entry.m_spActorManager)
        {
            return false;
        }
        entry.UpdateRoot();
        return true;
    }
    case GRAPHIC_NIF:
    case GRAPHIC_KF: {
        BeginLoad(cast, entry.GetCastRootIndex());
        auto stream = std::make_unique<NiSceneStream>();
        const bool loaded = stream->LoadFile(path.c_str());
        EndLoad();
        if (!loaded)
        {
            return false;
        }
        // The entry receives the stream only after a successful read, so a failed file leaves none
        // behind.
        entry.m_pkStream = std::move(stream);
        // Only a NIF has its root updated; a KF entry just keeps the stream.
        if (entry.GetKind() == GRAPHIC_NIF)
        {
            entry.UpdateRoot();
        }
        return true;
    }
    case GRAPHIC_SPT:
        // Nothing is read for this kind; the request is only counted.
        return true;
    default: {
        // The image kinds end up here. The file is opened by its own path, so this needs neither
        // the search folder nor the loading flag.
        NiTexture::FormatPreferences prefs;
        prefs.m_ePixelLayout = NiTexture::FormatPreferences::LAYOUT_DEFAULT;
        prefs.m_eMipMapped = NiTexture::FormatPreferences::MIPMAP_YES;
        prefs.m_eAlphaFmt = NiTexture::FormatPreferences::ALPHA_DEFAULT;
        entry.m_spTexture = NiSourceTexture::Create(path.c_str(), prefs);
        return entry.m_spTexture != nullptr;
    }
    }
}

bool GraphicData::ReleaseResource(std::u16string_view cast, std::u16string_view name,
                                  bool texturesOnly)
{
    // texturesOnly has to be the same as in the matching LoadResource call, because the two
    // lookups can end at different entries for the same cast and name.
    GraphicDataEntry* entry =
        texturesOnly ? LookupTextureEntry(cast, name) : LookupEntry(cast, name);
    // A release without a matching load returns false here, which also keeps the unsigned count
    // from wrapping below 0.
    if (!entry || entry->m_uiLoadCount == 0)
    {
        return false;
    }
    if (--entry->m_uiLoadCount == 0)
    {
        // Only the objects go. The entry stays in the table with its path, so the next request can
        // load it again.
        entry->Unload();
    }
    return true;
}

bool GraphicData::IsResourceLoaded(std::u16string_view cast, std::u16string_view name,
                                   bool texturesOnly) const
{
    const GraphicDataEntry* entry =
        texturesOnly ? LookupTextureEntry(cast, name) : LookupEntry(cast, name);
    if (!entry)
    {
        ERRORLOG()
            .At(GraphicDataSource, __LINE__)
            .Debug(u"graphic resource not available (#/#)", WString(cast), WString(name));
        return false;
    }
    // Goes by the load count alone and does not ask whether the objects exist.
    return entry->GetLoadCount() != 0;
}

void GraphicData::BeginLoad(const WString& cast, uint32_t castRootIndex)
{
    // Calls are not counted: a second BeginLoad changes nothing, and the first EndLoad closes the
    // load. Each load therefore needs exactly one pair.
    if (m_bLoading)
    {
        return;
    }
    m_bLoading = true;
    // Without an image loader, or with an index outside the cast roots, the search folder stays as
    // it was; the flag and the quality subfolder are set all the same.
    if (m_spImageLoader && castRootIndex < m_kCastRoots.size())
    {
        m_spImageLoader->SetSearchFolder(
            std::string(WStringToString(m_kCastRoots[castRootIndex] + u"\\" + cast)));
    }
    // Textures named inside a model are looked for in the quality folder.
    NiImageHandler::SetPlatformSubfolder(WStringToString(m_kTextureQuality).c_str());
}

void GraphicData::EndLoad()
{
    // The subfolder belongs to the shared image handler, so it is emptied to keep later image
    // loads out of the quality folder. The search folder stays until the next BeginLoad replaces
    // it.
    NiImageHandler::SetPlatformSubfolder("");
    m_bLoading = false;
}

// ---------------------------------------------------------------------------
// Default textures and statistics

void GraphicData::CreateDefaultTextures()
{
    for (uint32_t i = 0; i < DefaultTextureCount; ++i)
    {
        // One level of 2 x 2 pixels at 4 bytes each: pixel p starts at byte p * 4, so the loop
        // below fills all 16 bytes with one colour.
        NiRefPtr<NiPixelData> pixels = new NiPixelData(2, 2, NiPixelLayout::RGBA32, 1);
        NiTexture::FormatPreferences prefs;
        prefs.m_eMipMapped = NiTexture::FormatPreferences::MIPMAP_NO;
        uint8_t* bytes = pixels->GetPixels();
        for (uint32_t p = 0; p < 4; ++p)
        {
            std::copy(std::begin(DefaultTexturePixels[i]), std::end(DefaultTexturePixels[i]),
                      bytes + p * 4);
        }
        pixels->MarkAsChanged();
        NiRefPtr<NiSourceTexture> texture = NiSourceTexture::Create(pixels, prefs);
        // If a texture cannot be made its slot stays null, and GetDefaultTexture then returns null
        // for that index.
        if (texture)
        {
            texture->SetStatic(false);
            m_aspDefaultTextures[i] = texture;
        }
    }
}

NiRefPtr<NiSourceTexture> GraphicData::GetDefaultTexture(uint32_t index) const
{
    return index < DefaultTextureCount ? m_aspDefaultTextures[index] : nullptr;
}

PathInterpolator* GraphicData::GetPathInterpolator(std::u16string_view cast,
                                                   std::u16string_view name,
                                                   int32_t sequenceID) const
{
    // Takes the entry as it stands and starts no load, so the caller has to hold the resource
    // already.
    const GraphicDataEntry* entry = LookupEntry(cast, name);
    return entry ? entry->GetPathInterpolator(sequenceID) : nullptr;
}

uint32_t GraphicData::CountLoaded(const WString& cast, GraphicFileKind kind) const
{
    const auto table = m_kCasts.find(cast);
    if (table == m_kCasts.end())
    {
        return 0;
    }
    return uint32_t(
        std::count_if(table->second.begin(), table->second.end(), [kind](const auto& item) {
            // GRAPHIC_NONE serves as the wildcard for the kind. An entry counts once, however many
            // loads it has.
            return item.second->GetLoadCount() &&
                   (kind == GRAPHIC_NONE || item.second->GetKind() == kind);
        }));
}

uint32_t GraphicData::CountAllLoaded(GraphicFileKind kind) const
{
    uint32_t count = 0;
    for (const auto& [cast, table] : m_kCasts)
    {
        count += CountLoaded(cast, kind);
    }
    return count;
}

WString GraphicData::GetCastName(uint32_t index) const
{
    if (index >= m_kCasts.size())
    {
        return WString();
    }
    // The table is unordered, so an index is only a position in its present order, and a scan or
    // RemoveCast can shift it. Every call steps from the beginning, which makes a walk over all
    // casts quadratic.
    return std::next(m_kCasts.begin(), index)->first;
}

WString GraphicData::GetEntryName(const WString& cast, uint32_t index) const
{
    const auto table = m_kCasts.find(cast);
    if (table == m_kCasts.end() || index >= table->second.size())
    {
        return WString();
    }
    // The same holds for names: an index is good only while the cast gains no entries.
    return std::next(table->second.begin(), index)->first;
}

bool GraphicData::LoadCast(const WString& cast)
{
    const auto table = m_kCasts.find(cast);
    if (table == m_kCasts.end())
    {
        return false;
    }
    // Loading may not change the table, but its names are taken first.
    WStringList names;
    for (const auto& [name, entry] : table->second)
    {
        names.push_back(name);
    }
    for (const WString& name : names)
    {
        // Adds one load to each entry, including those loaded before, so every name has to be
        // released once to undo this.
        LoadResource(cast, name, false);
    }
    return true;
}

bool GraphicData::GetNodeWorldTransform(std::u16string_view cast, std::u16string_view name,
                                        const char* nodeName, NiXform& transform) const
{
    const GraphicDataEntry* entry = LookupEntry(cast, name);
    NiNode* root = entry ? entry->GetRoot() : nullptr;
    NiAVObject* node = root ? root->FindChildByName(nodeName) : nullptr;
    // Covers an unknown resource, one without a root and a missing node alike; transform is left
    // untouched. Otherwise the node's world transform is read as it stands, with no update first.
    if (!node)
    {
        return false;
    }
    transform = node->GetWorldTransform();
    return true;
}

// ---------------------------------------------------------------------------
// Texture memory

namespace {
// The folder the statistics key a resource's textures under: relative
// resource folders lie below the program's folder, absolute ones stand as
// they are.
WString TextureStatisticsFolder(const WString& folder)
{
    // "\a", "/a" and "c:\a" count as absolute, while "a\b" is put below the module folder. The
    // size tests keep the index within short strings.
    const bool absolute = (!folder.empty() && (folder[0] == u'\\' || folder[0] == u'/')) ||
                          (folder.size() > 1 && folder[1] == u':');
    return absolute ? folder : GetModuleFolder() + u"\\" + folder;
}

void RecordTexture(GraphicData::TextureMemoryMap* map, const WString& key, const NiTexture& texture,
                   uint32_t bytes)
{
    if (!map)
    {
        return;
    }
    GraphicData::TextureMemoryRecord& record = (*map)[key];
    // The first sighting of a key creates its record. Sightings add up and the reference count
    // keeps its maximum, but the bytes are overwritten because the key stands for one texture:
    // three sightings of a 4096-byte texture give a count of 3 and 4096 bytes.
    record.m_uiCount += 1;
    record.m_uiMaxReferences = std::max(record.m_uiMaxReferences, texture.GetRefCount());
    record.m_uiBytes = bytes;
}

bool HostFileSize(const WString& path, uint32_t& bytes)
{
    struct stat info;
    // Folders and other things that are not regular files are refused, so they cannot pass as a
    // texture. The size is written only on success.
    if (stat(platform::ToHostPath(path).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    {
        return false;
    }
    bytes = static_cast<uint32_t>(info.st_size);
    return true;
}
} // namespace

uint32_t GraphicData::GetTextureMemoryUsage(TextureMemoryMap* map) const
{
    uint32_t total = 0;
    for (const auto& [cast, table] : m_kCasts)
    {
        for (const auto& [name, entry] : table)
        {
            if (entry->GetLoadCount() == 0)
            {
                continue;
            }
            const WString& path = entry->GetPath();
            // The textures are looked for beside the resource file, so the file name is cut off:
            // "a\b\c.nif" gives "a\b".
            const size_t cut = path.find_last_of(u'\\');
            const WString folder = cut == WString::npos ? path : path.substr(0, cut);
            // An entry with a texture of its own is measured by it, and one with a root by the
            // textures in its tree. A loaded entry with neither, such as a KF, adds nothing.
            if (NiSourceTexture* texture = entry->GetTexture())
            {
                total += GetTextureMemorySize(texture, map, folder);
            }
            else if (const NiNode* root = entry->GetRoot())
            {
                uint32_t count = 0;
                total += GetTreeTextureMemorySize(root, folder, map, count);
            }
        }
    }
    return total;
}

uint32_t GraphicData::GetTextureMemorySize(NiTexture* texture, TextureMemoryMap* map,
                                           const WString& folder)
{
    const NiTextureDeviceData* data = texture ? texture->GetRendererData() : nullptr;
    // Only textures with valid device data count; the others add 0 bytes and leave no record.
    if (!data || !data->IsValid())
    {
        return 0;
    }
    if (auto* source = NiDynamicCast<NiSourceTexture>(texture))
    {
        // The platform file name is preferred over the plain one. Both may be null: the pixel
        // branch then records an empty name, and the file search is skipped.
        const char* fileName =
            source->GetPlatformFileName() ? source->GetPlatformFileName() : source->GetFileName();
        const WString base = TextureStatisticsFolder(folder) + u"\\";
        if (NiPixelData* pixels = source->GetSourcePixelData())
        {
            const uint32_t bytes = pixels->GetTotalSizeInBytes();
            RecordTexture(map, base + NarrowToWide(fileName ? fileName : ""), *texture, bytes);
            return bytes;
        }
        if (fileName && !folder.empty())
        {
            std::string_view stem(fileName);
            // Without a dot find_last_of gives npos, and the minimum keeps the whole name:
            // "wood.tga" becomes "wood", and "wood" stays as it is.
            stem = stem.substr(0, std::min(stem.size(), stem.find_last_of('.')));
            // The name stored in a model need not carry the extension of the file on disk, so four
            // are tried in turn and the first existing file gives the size.
            for (const char16_t* extension : {u".dds", u".tga", u".png", u".bmp"})
            {
                const WString path = base + NarrowToWide(stem) + extension;
                uint32_t bytes = 0;
                if (HostFileSize(path, bytes))
                {
                    RecordTexture(map, path, *texture, bytes);
                    return bytes;
                }
            }
        }
    }
    // Reached by textures that are not source textures and by those with neither pixels nor a
    // file. The estimate is returned to the caller, but the map gets no record.
    return EstimateTextureBytes(data->GetBitsPerPixel(), data->GetWidth(), data->GetHeight());
}

// node must not be null; the caller tests the root before the walk starts. The count is passed
// down by reference, so it runs on through all levels.
uint32_t GraphicData::GetTreeTextureMemorySize(const NiNode* node, const WString& folder,
                                               TextureMemoryMap* map, uint32_t& count)
{
    uint32_t total = 0;
    for (uint32_t i = 0; i < node->GetArrayCount(); ++i)
    {
        NiAVObject* child = node->GetAt(i);
        if (auto* geometry = NiDynamicCast<NiGeometry>(child))
        {
            const auto* texturing =
                static_cast<NiTexturingProperty*>(geometry->GetProperty(NiProperty::TEXTURING));
            // The map count is tested first because a texturing property may have no maps at all.
            // Only map 0, the base map, is measured.
            const NiTexturingProperty::Map* base =
                texturing && texturing->GetMapCount() > 0 ? texturing->GetMap(0) : nullptr;
            if (base && base->m_spTexture)
            {
                total += GetTextureMemorySize(base->m_spTexture, map, folder);
                // Sizes and count go by geometry, not by distinct texture.
                ++count;
            }
        }
        else if (auto* childNode = NiDynamicCast<NiNode>(child))
        {
            total += GetTreeTextureMemorySize(childNode, folder, map, count);
        }
    }
    return total;
}

uint32_t GraphicData::EstimateTextureBytes(uint32_t bitsPerPixel, uint32_t width, uint32_t height)
{
    // Formats below 8 bits per pixel, including a reported 0, are reckoned as 8.
    const uint32_t bits = std::max(bitsPerPixel, 8u);
    uint32_t w = width;
    uint32_t h = height;
    uint32_t size = bits * h * w / 8;
    // Halves both sides per level, but a side that has reached 2 stays there until the other does
    // too. For 8 x 4 at 32 bits the levels are 8 x 4, 4 x 2 and 2 x 2, which gives 128 + 32 + 16 =
    // 176 bytes. A texture of 2 x 2 or smaller skips the loop.
    while (w > 2 || h > 2)
    {
        if (w > 2)
        {
            w /= 2;
            if (h > 2)
            {
                h /= 2;
            }
        }
        else
        {
            // The width is already down to 2 here, so only the height is left to halve, as for 2 x
            // 8.
            h /= 2;
        }
        size += bits * h * w / 8;
    }
    return size;
}
