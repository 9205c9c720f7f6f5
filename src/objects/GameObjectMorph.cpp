// Graphic variants, view distances and the bounding sphere of a game object.

#include "core/ErrorImpl.h"
#include "core/MTRand.h"
#include "core/StringConvert.h"
#include "core/files/FileIndex.h"
#include "core/files/IniFile.h"
#include "engine/main/math/NiMath.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {
// State shared by the functions below: SetInitSelection supplies the folder index,
// LoadDistanceFile fills ini and failedPath, and ResetDistanceFile drops those two but keeps the
// index.
struct DistanceFile
{
    // Not owned here. LoadDistanceFile dereferences it without a check, so it must be set before
    // ComputeViewDistances runs; ApplyMorphState tests it first.
    const FileIndex* initSelection = nullptr;
    std::unique_ptr<IniFile> ini;
    // A path that could not be loaded is not tried again for every object.
    WString failedPath;
};

DistanceFile& Distances()
{
    static DistanceFile file;
    return file;
}

HashKey SizeKey()
{
    static const HashKey key = HashKeyCache::LookupOrAdd("size");
    return key;
}

// The entry v of the object's array variable, when it has one.
template <typename T> const T* Entry(const GameObject& object, HashKey key, size_t v)
{
    const auto* elements = object.FindVariableQuiet<STDvector<T>>(key);
    // The bounds test lets the per-variant arrays be shorter than GRAPHICARRAY: with v = 2 and two
    // entries the result is null, and the caller keeps its fallback. The pointer leads into the
    // vector, so it must not be kept across a change of that vector.
    return elements && v < elements->size() ? &(*elements)[v] : nullptr;
}

// A number of the distance file; none when the key is missing or no number.
std::optional<double> Factor(IniFile& ini, const char* key)
{
    // Selecting comes first because GetValue(0) names no key of its own.
    if (!ini.SelectKey(key))
    {
        return std::nullopt;
    }
    s2vstream in(ini.GetValue(0));
    // Parsed as float and then widened, so the result has float precision although it is returned
    // as a double.
    float value = 0.0f;
    if (!(in >> value))
    {
        return std::nullopt;
    }
    return value;
}

// Builds the path anew on each call, so a folder index that now leads elsewhere causes another
// file to be opened. The result is owned by the static DistanceFile and dies with
// ResetDistanceFile; null means the file could not be read.
IniFile* LoadDistanceFile()
{
    DistanceFile& file = Distances();
    if (!file.ini)
    {
        file.ini = std::make_unique<IniFile>();
    }
    const WString path = file.initSelection->FindFolder(u"distance.ini") + u"\\distance.ini";
    if (file.ini->IsLoaded() && file.ini->GetPath() == path)
    {
        return file.ini.get();
    }
    if (path == file.failedPath)
    {
        return nullptr;
    }
    if (!file.ini->Open(path, false, false, false))
    {
        ERRORLOG().At("Source\\GameObject", __LINE__).Console("Cannot read #", path);
        file.failedPath = path;
        return nullptr;
    }
    // Only the latest failure is remembered; after a success, a path that failed earlier may be
    // tried again.
    file.failedPath.clear();
    return file.ini.get();
}
} // namespace

void GameObject::SetInitSelection(const FileIndex* folders)
{
    Distances().initSelection = folders;
}

// Makes the next LoadDistanceFile read from disk again, even for a path that had failed.
void GameObject::ResetDistanceFile()
{
    DistanceFile& file = Distances();
    file.ini.reset();
    file.failedPath.clear();
}

// Turns the morph state into a variant index v, copies entry v of the parallel arrays into the
// object's plain variables, then refreshes distances and bounding sphere. The result reports a new
// CAST or DIMENSION; changes of texture, scale or fur alone do not count.
bool GameObject::ApplyMorphState()
{
    const String* morphStateVariable = FindVariableQuiet<String>(MORPHSTATE);
    const String morphState = morphStateVariable ? *morphStateVariable : String();
    const float* morphScaleVariable = FindVariableQuiet<float>(MORPHSCALE);
    const float morphScale = morphScaleVariable ? *morphScaleVariable : 1.0f;
    const float* morphTimeScaleVariable = FindVariableQuiet<float>(MORPHTIMESCALE);
    const float morphTimeScale = morphTimeScaleVariable ? *morphTimeScaleVariable : 1.0f;
    bool changed = false;

    // Variant 0 is the fallback when the state matches no name or there is no GRAPHICARRAY.
    size_t v = 0;
    if (const auto* variants = FindVariableQuiet<STDvector<String>>(GRAPHICARRAY))
    {
        // The loop runs on after a match, so the last duplicate wins: state "a" in {"a", "b", "a"}
        // gives v = 2.
        for (size_t k = 0; k < variants->size(); ++k)
        {
            if ((*variants)[k] == morphState)
            {
                v = k;
            }
        }
    }

    if (const String* cast = Entry<String>(*this, GRAPHICCAST, v))
    {
        String& current = GetVariable<String>(CAST);
        if (*cast != current)
        {
            current = *cast;
            changed = true;
        }
    }
    if (const String* nodeName = Entry<String>(*this, SOURCENODENAMEARRAY, v))
    {
        GetVariable<String>(SOURCENODENAME) = *nodeName;
    }
    if (const auto* textures = FindVariableQuiet<STDvector<String>>(DEFAULTTEXTUREARRAY))
    {
        EnsureTextureVariable<String>(DEFAULTTEXTURE, "defaulttexture", String());
        if (v < textures->size())
        {
            GetVariable<String>(DEFAULTTEXTURE) = (*textures)[v];
        }
        ListDefaultTexture();
    }
    if (const String* normalMap = Entry<String>(*this, NORMALMAPARRAY, v))
    {
        GetVariable<String>(NORMALMAP) = *normalMap;
    }

    // DIMENSION holds half extents. The plain size is halved without morphScale, while a variant's
    // axis entry replaces it with the scale applied: size 4 gives 2, but an entry of 4 with
    // morphScale 1.5 gives 3.
    NiPoint3 d;
    if (const NiPoint3* size = FindVariableQuiet<NiPoint3>(SizeKey()))
    {
        d = NiPoint3(0.5f * size->x, 0.5f * size->y, 0.5f * size->z);
    }
    if (const float* x = Entry<float>(*this, GRAPHICSIZEX, v))
    {
        d.x = morphScale * 0.5f * *x;
    }
    if (const float* y = Entry<float>(*this, GRAPHICSIZEY, v))
    {
        d.y = morphScale * 0.5f * *y;
    }
    if (const float* z = Entry<float>(*this, GRAPHICSIZEZ, v))
    {
        d.z = morphScale * 0.5f * *z;
    }
    NiPoint3& dimension = GetVariable<NiPoint3>(DIMENSION);
    if (d != dimension)
    {
        dimension = d;
        changed = true;
        if (!Distances().initSelection)
        {
            ERRORLOG()
                .At("Source\\GameObject", 1836)
                .Discard("Init GameObject first! Use SetInitSelection-Method!");
            return false;
        }
        // The product of the half extents is an eighth of the box's volume: a 4 x 2 x 2 box passes
        // 2, not 16. The factors in the distance file apply to this smaller number.
        ComputeViewDistances(d.y * d.x * d.z);
    }

    if (const float* show = FindVariableQuiet<float>(SHOWDISTANCE))
    {
        showDistance = *show;
        showDistanceMode = *show == 0.0f ? 2 : 1;
    }
    // The object's own distances are assigned on every pass that gets here, even when DIMENSION is
    // unchanged. ComputeViewDistances leaves out the same four, so the two never compete.
    const std::pair<HashKey, float GameObject::*> ownDistances[] = {
        {NEARDISTANCE, &GameObject::nearDistance},
        {FARDISTANCE, &GameObject::farDistance},
        {HIDEDISTANCE, &GameObject::hideDistance},
        {SHADOWCULLDISTANCE, &GameObject::shadowCullDistance}};
    for (const auto& [key, field] : ownDistances)
    {
        if (const float* own = FindVariableQuiet<float>(key))
        {
            this->*field = *own;
        }
    }

    // Starts from morphScale instead of the current SCALE, so repeated calls do not compound: an
    // entry of 2 with morphScale 1.5 gives 3 each time. TIMESCALE below works the same way.
    float& scale = GetVariable<float>(SCALE);
    scale = morphScale;
    if (const float* variantScale = Entry<float>(*this, GRAPHICSCALE, v))
    {
        scale = *variantScale * scale;
    }
    float& timeScale = GetVariable<float>(TIMESCALE);
    timeScale = morphTimeScale;
    if (const float* variantTimeScale = Entry<float>(*this, GRAPHICTIMESCALE, v))
    {
        timeScale = *variantTimeScale * timeScale;
    }
    if (const float* furLength = Entry<float>(*this, GRAPHICFURLENGTH, v))
    {
        GetVariable<float>(FURLENGTH) = *furLength;
    }
    if (const float* furBrightness = Entry<float>(*this, GRAPHICFURBRIGHTNESS, v))
    {
        GetVariable<float>(FURBRIGHTNESS) = *furBrightness;
    }

    // The mere presence of the page counts selects this branch; GRAPHICTEXTURE is then ignored
    // even if variant v has no count.
    if (HasVariable<STDvector<int32_t>>(GRAPHICTEXPAGECOUNT))
    {
        const int32_t* pages = Entry<int32_t>(*this, GRAPHICTEXPAGECOUNT, v);
        // A variant without pages keeps its texture rather than drawing from a wrapped range.
        if (pages && *pages > 0)
        {
            const uint32_t page = MTRAND().NextUpTo(static_cast<uint32_t>(*pages - 1));
            // CAST already belongs to variant v at this point; "tree" with page 2 gives "tree2".
            const String name = GetVariable<String>(CAST) + ToString(page);
            EnsureTextureVariable<String>(DEFAULTTEXTURE, "defaulttexture", String());
            GetVariable<String>(DEFAULTTEXTURE) = name;
            ListDefaultTexture();
        }
    }
    else if (const auto* textures = FindVariableQuiet<STDvector<String>>(GRAPHICTEXTURE))
    {
        EnsureTextureVariable<String>(DEFAULTTEXTURE, "defaulttexture", String());
        EnsureTextureVariable<int32_t>(TEXTUREINDEX, "textureindex", -1);
        if (v < textures->size())
        {
            GetVariable<String>(DEFAULTTEXTURE) = (*textures)[v];
        }
        ListDefaultTexture();
    }

    // Must follow the update of DIMENSION, from which radius and centre are computed.
    UpdateBoundingSphere();
    return changed;
}

// Sets each distance to factor * volume^(1 - 2/e), where e is "distancescalefactor". With e = 3
// the exponent is 1/3, so volume 8 and factor 50 give 100. A missing file or factor leaves the old
// distance in place.
void GameObject::ComputeViewDistances(float volume)
{
    IniFile* ini = LoadDistanceFile();
    if (!ini)
    {
        return;
    }
    const std::optional<double> e = Factor(*ini, "distancescalefactor");
    if (!e || *e == 0.0 || !std::isfinite(*e))
    {
        return; // no usable exponent: the distances stay as they were
    }
    const double exponent = 1.0 - 2.0 / *e;
    const std::tuple<HashKey, const char*, float GameObject::*> factors[] = {
        {NEARDISTANCE, "neardistancefactor", &GameObject::nearDistance},
        {FARDISTANCE, "fardistancefactor", &GameObject::farDistance},
        {HIDEDISTANCE, "hidedistancefactor", &GameObject::hideDistance},
        {SHADOWCULLDISTANCE, "shadowculldistfactor", &GameObject::shadowCullDistance}};
    for (const auto& [key, name, field] : factors)
    {
        if (HasVariable<float>(key))
        {
            continue;
        }
        const std::optional<double> f = Factor(*ini, name);
        if (!f)
        {
            continue;
        }
        const double distance = *f * std::pow(static_cast<double>(volume), exponent);
        // A zero volume with a negative exponent gives infinity, as with e = 1 and exponent -1;
        // the field then keeps its former value.
        if (std::isfinite(distance))
        {
            this->*field = static_cast<float>(distance);
        }
    }
}

// Keeps TEXTURELIST free of repeats and points TEXTUREINDEX at the current texture: "c" added to
// {"a", "b"} gets index 2, and a later "b" gives 1 without growing the list. Callers ensure
// DEFAULTTEXTURE beforehand.
void GameObject::ListDefaultTexture()
{
    EnsureTextureVariable<int32_t>(TEXTUREINDEX, "textureindex", -1);
    EnsureTextureVariable<STDvector<String>>(TEXTURELIST, "texturelist", {});
    const String& texture = GetVariable<String>(DEFAULTTEXTURE);
    auto& list = GetVariable<STDvector<String>>(TEXTURELIST);
    size_t index = 0;
    while (index < list.size() && list[index] != texture)
    {
        ++index;
    }
    if (index == list.size())
    {
        list.push_back(texture);
    }
    GetVariable<int32_t>(TEXTUREINDEX) = static_cast<int32_t>(index);
}

// The radius is the length of the half-extent vector, half the box's diagonal: (1, 2, 2) gives
// about 3.
void GameObject::UpdateBoundingSphere()
{
    const NiPoint3* dimension = FindVariableQuiet<NiPoint3>(DIMENSION);
    const NiPoint3 d = dimension ? *dimension : NiPoint3();
    const float s = d.x * d.x + d.y * d.y + d.z * d.z;
    boundRadius = s == 0.0f ? 0.0f : NiTableSqrt(s);
    UpdateBoundingSphereCenter();
}

// Depends on TRANSLATION and the half height but not on the radius, so it can run alone after a
// move. The centre lies half a height above the translation: z 10 with half height 2 gives 12.
void GameObject::UpdateBoundingSphereCenter()
{
    const NiPoint3* dimension = FindVariableQuiet<NiPoint3>(DIMENSION);
    const NiPoint3* translation = FindVariableQuiet<NiPoint3>(TRANSLATION);
    const NiPoint3 t = translation ? *translation : NiPoint3();
    boundCenter = NiPoint3(t.x, t.y, t.z + (dimension ? dimension->z : 0.0f));
}
