#pragma once
// The registry of the game's graphic resource files. A scan of the cast
// roots records one entry per file by cast (its folder below the root, lower
// case, "." for the root itself) and name (file name without extension,
// lower case); the first file of a cast and name wins, so earlier roots beat
// later ones and, within a root, KFM > NIF > KF > BMP > TGA > PNG > DDS.
// Nothing is loaded by the scan: a resource is loaded on its first request,
// counted on further ones and unloaded when the last user releases it.

#include "app/GraphicDataPreloadLink.h"
#include "core/Strings.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/GraphicDataImageLoader.h"
#include "park/ui/GraphicDataLink.h"

#include "engine/main/math/NiXform.h"

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <unordered_map>

class GraphicData : public GraphicDataLink, public GraphicDataPreloadLink
{
public:
    // The application's lists of verified data files: whether a file is
    // listed for its cast, and whether a listed file passes its check.
    class DataFileCheck
    {
    public:
        virtual ~DataFileCheck() = default;
        virtual bool IsListed(const WString& cast, const WString& name) = 0;
        virtual bool Verify(const WString& name, const WString& cast) = 0;
    };
    static constexpr uint32_t DefaultTextureCount = 5;

    GraphicData();
    ~GraphicData() override;
    GraphicData(const GraphicData&) = delete;
    GraphicData& operator=(const GraphicData&) = delete;

    // Set before Initialize.
    void SetCastRoots(WStringList roots) { m_kCastRoots = std::move(roots); }
    void SetTextureQuality(const WString& quality);
    void SetPreloadAnimations(bool preload) { m_bPreloadAnimations = preload; }
    bool GetPreloadAnimations() const override { return m_bPreloadAnimations; }
    // The application's check unless another is set; null checks nothing.
    void SetDataFileCheck(DataFileCheck* check) { m_pkDataFileCheck = check; }
    void SetLoadCallback(GraphicFileKind kind, LoadCallback callback) override;

    // Installs the image loader, scans every cast root and makes the
    // default textures.
    bool Initialize(bool checkDataFiles);
    void Clear();
    void ScanCastRoots(const WString& startFolder, bool recursive, bool checkDataFiles) override;
    void RemoveCast(const WString& cast) override;
    static GraphicFileKind GetFileKind(std::u16string_view tag);
    int64_t GetNewestFileTime() const { return m_iNewestFileTime; }

    GraphicDataEntry* LookupEntry(std::u16string_view cast,
                                  std::u16string_view name) const override;
    GraphicDataEntry* LookupTextureEntry(std::u16string_view cast,
                                         std::u16string_view name) const override;
    bool FindEntry(std::u16string_view cast, std::u16string_view name) const override;
    GraphicFileKind GetEntryKind(std::u16string_view cast, std::u16string_view name) const;

    bool LoadResource(std::u16string_view cast, std::u16string_view name,
                      bool texturesOnly) override;
    bool ReleaseResource(std::u16string_view cast, std::u16string_view name,
                         bool texturesOnly) override;
    bool IsResourceLoaded(std::u16string_view cast, std::u16string_view name,
                          bool texturesOnly) const override;
    void BeginLoad(const WString& cast, uint32_t castRootIndex) override;
    void EndLoad() override;
    bool IsLoading() const { return m_bLoading; }
    GraphicDataImageLoader* GetImageLoader() const { return m_spImageLoader; }

    NiRefPtr<NiSourceTexture> GetDefaultTexture(uint32_t index) const override;
    // The root-motion path of an actor's sequence, borrowed; callers copy it.
    PathInterpolator* GetPathInterpolator(std::u16string_view cast, std::u16string_view name,
                                          int32_t sequenceID) const;
    // The same for the actor AI: the resource's cast is its folder, its name
    // the record, the sequence id the animation code.
    PathInterpolatorLink* FindPathInterpolator(const WString& folder, const WString& record,
                                               AnimCode code) const override
    {
        return GetPathInterpolator(folder, record, code);
    }
    // Loaded entries of a cast (lower case) or of all, of any kind or one.
    uint32_t CountLoaded(const WString& cast, GraphicFileKind kind = GRAPHIC_NONE) const;
    uint32_t CountAllLoaded(GraphicFileKind kind = GRAPHIC_NONE) const override;
    WString GetCastName(uint32_t index) const override;
    WString GetEntryName(const WString& cast, uint32_t index) const override;
    // Loads every resource of the cast (lower case); the results of the
    // loads are ignored. False when there is no such cast.
    bool LoadCast(const WString& cast) override;
    bool GetNodeWorldTransform(std::u16string_view cast, std::u16string_view name,
                               const char* nodeName, NiXform& transform) const override;
    uint32_t GetTextureMemoryUsage(TextureMemoryMap* map) const override;
    // A texture's bytes: its pixels while it keeps them, else the size of its
    // file beside the resource (DDS, TGA, PNG, BMP), else an estimate from
    // its device format. 0 without valid device data.
    static uint32_t GetTextureMemorySize(NiTexture* texture, TextureMemoryMap* map,
                                         const WString& folder);
    // The base textures of the geometry below node; count grows by one per
    // texture.
    static uint32_t GetTreeTextureMemorySize(const NiNode* node, const WString& folder,
                                             TextureMemoryMap* map, uint32_t& count);
    // The bytes of a texture and its mipmap chain down to 2 x 2.
    static uint32_t EstimateTextureBytes(uint32_t bitsPerPixel, uint32_t width, uint32_t height);

private:
    struct KeyHash
    {
        size_t operator()(const WString& key) const
        {
            return std::hash<std::u16string_view>{}(key);
        }
    };
    using CastTable = std::unordered_map<WString, GraphicDataEntryPtr, KeyHash>;

    void ScanCastRoot(uint32_t rootIndex, const WString& startFolder, std::u16string_view tag,
                      bool recursive, bool checkDataFiles);
    bool AddEntry(const WString& path, const WString& cast, const WString& name,
                  std::u16string_view tag, uint32_t rootIndex);
    GraphicDataEntry* Find(const WString& cast, const WString& name) const;
    bool LoadObjects(GraphicDataEntry& entry, const WString& cast);
    void CreateDefaultTextures();

    WStringList m_kCastRoots;
    WString m_kTextureQuality;
    int64_t m_iNewestFileTime = -1;
    std::array<LoadCallback, 9> m_akLoadCallbacks;
    std::unordered_map<WString, CastTable, KeyHash> m_kCasts;
    std::array<NiRefPtr<NiSourceTexture>, DefaultTextureCount> m_aspDefaultTextures;
    std::unique_ptr<DataFileCheck> m_pkApplicationCheck;
    DataFileCheck* m_pkDataFileCheck = nullptr;
    // Held by the engine as its image handler.
    GraphicDataImageLoaderPtr m_spImageLoader;
    bool m_bLoading = false;
    bool m_bPreloadAnimations = true;
};
