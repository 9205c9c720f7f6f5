/*
 * Packs sprite images into atlas textures, keeps an index of where each sprite lies, and stores
 * and reloads both. Sprites are first added to a set's pending list; BuildSet renders those made
 * from objects, then lays the list out page by page, and a sprite enters m_kSprites only once its
 * atlas is stored. Save writes the index to sprites.def, and Load reads it back and checks it
 * against the atlases. The queries go from a sprite index to its SpriteInfo, and from there to the
 * set and atlas; they answer with nothing while m_bInitialised is false.
 */
#include "graphicobjects/sprites/SpriteRepository.h"

#include "ai/AITime.h"
#include "app/events/EventSystem.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/FileAccess.h"
#include "core/records/DataImpl.h"
#include "core/xml/XML.h"
#include "engine/main/math/MathHelpers.h"
#include "engine/main/texture/NiRenderedTexture.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/textures/NiDX9Direct3DTexture.h"
#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/GraphicsCoreLink.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphicobjects/sprites/SpriteAtlasLayout.h"
#include "platform/d3d9/HeldSurface.h"
#include "platform/d3dx9/images/D3DX9Tex.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>

namespace {
constexpr char16_t kSpriteSource[] = u"Source\\SpriteRepository";
constexpr int32_t kDefinitionsVersion = 2;
// Sprite and set indices are 16 bits wide where stored.
constexpr uint32_t kMaxStoredCount = 0x10000;
// Object sprites are drawn on magenta, which the atlas copy makes transparent.
constexpr uint32_t kColourKey = 0x00FF00FF;
constexpr uint32_t kTransparentPixel = 0x00004000;
constexpr float kSpriteCameraNear = 100.0f;
constexpr float kSpriteCameraFar = 20000.0f;
// The resource kind whose sprites are drawn from where the current camera looks.
constexpr int32_t kCameraFacingKind = 8;

std::string Decimal(uint32_t value)
{
    return std::to_string(value);
}

// Reads the children "0" to count - 1 of the level, the count stored under the
// name and limited to what the file can hold; a missing child is passed over,
// and one that reads false ends the reading with false.
template <typename ReadOne>
bool ReadNumbered(XML& xml, XMLLevel* level, const char* countName, const ReadOne& readOne)
{
    uint32_t count = 0;
    // A count of 65536 is refused already, so the index of each item read fits into 16 bits.
    if (!xml.GetValue(level, count, countName, true) || count >= kMaxStoredCount)
    {
        return false;
    }
    for (uint32_t i = 0; i < count; ++i)
    {
        XMLLevel* tag = xml.FindChild(level, Decimal(i), true);
        if (tag && !readOne(tag))
        {
            return false;
        }
    }
    return true;
}

// Writes the items as the children "0" to count - 1 of a new top-level child,
// the count stored under the name: the layout ReadNumbered reads.
template <typename Items, typename WriteOne>
void WriteNumbered(XML& xml, const char* listName, const char* countName, const Items& items,
                   const WriteOne& writeOne)
{
    XMLLevel* level = xml.AddChild(listName, nullptr);
    xml.SetValue(countName, uint32_t(items.size()), level);
    for (uint32_t i = 0; i < items.size(); ++i)
    {
        writeOne(items[i], xml.AddChild(Decimal(i), level));
    }
}

WString Lower(std::u16string_view text)
{
    // Only ASCII letters change and the length stays the same, so AtlasPathOf can use positions in
    // the lowered text as positions in the original.
    WString lower(text);
    for (char16_t& c : lower)
    {
        if (c >= u'A' && c <= u'Z')
        {
            c = char16_t(c - u'A' + u'a');
        }
    }
    return lower;
}

// "<digits>_<digits>_<digits>x<digits>.dds", the rest of an atlas file name after "BBTex_".
bool IsAtlasNameRest(std::u16string_view rest)
{
    // Each pass takes one run of digits and the separator after it. For "12_0_1024x512.dds" the
    // passes end after "12_", "0_", "1024x" and "512.", and "dds" is left. As nothing but digits
    // and these separators gets through, a name with a folder part is refused.
    const char16_t separators[] = {u'_', u'_', u'x', u'.'};
    size_t at = 0;
    for (char16_t separator : separators)
    {
        const size_t digits = at;
        while (at < rest.size() && rest[at] >= u'0' && rest[at] <= u'9')
        {
            ++at;
        }
        // An empty run of digits fails as well, so "_0_64x64.dds" is no atlas name.
        if (at == digits || at >= rest.size() || rest[at] != separator)
        {
            return false;
        }
        ++at;
    }
    return rest.substr(at) == u"dds";
}

// The 32-bit form of an image to copy; a reference the caller releases.
IDirect3DTexture9* ThirtyTwoBitCopyOf(NiTexture* texture)
{
    IDirect3DTexture9* device = GetDeviceTexture(texture);
    D3DSURFACE_DESC desc;
    if (!device || FAILED(device->GetLevelDesc(0, &desc)))
    {
        return nullptr;
    }
    if (desc.Format == D3DFMT_A8R8G8B8 || desc.Format == D3DFMT_X8R8G8B8)
    {
        // The engine's texture is handed out with a reference of its own, so the caller can
        // release the result in the same way whether it was converted or not.
        device->AddRef();
        return device;
    }
    return ConvertDeviceTexture(false, device, false, 0);
}

// A render target cannot be locked: its pixels are read back into a
// system-memory texture of the same size and format, which the caller releases.
IDirect3DTexture9* ReadBackCopyOf(NiTexture* texture)
{
    IDirect3DTexture9* target = GetDeviceTexture(texture);
    NiDX9Renderer* renderer = GetDeviceRenderer();
    IDirect3DDevice9* device = renderer ? renderer->GetD3DDevice() : nullptr;
    D3DSURFACE_DESC desc;
    IDirect3DTexture9* copy = nullptr;
    if (!target || !device || FAILED(target->GetLevelDesc(0, &desc)) ||
        FAILED(device->CreateTexture(desc.Width, desc.Height, 1, 0, desc.Format, D3DPOOL_SYSTEMMEM,
                                     &copy, nullptr)))
    {
        return nullptr;
    }
    const HeldSurface from(target, 0);
    const HeldSurface to(copy, 0);
    // GetRenderTargetData needs a target in system memory of the same size and format, which is
    // why the copy is created from the render target's own description.
    if (!from.Get() || !to.Get() || FAILED(device->GetRenderTargetData(from.Get(), to.Get())))
    {
        copy->Release();
        return nullptr;
    }
    return copy;
}

float GameTime()
{
    return float(AITIME().GetCount()) * EVENTSYSTEM().GetTimerInterval();
}
} // namespace

// The file name is appended directly, so the user folder has to end with its separator. Without a
// renderer no camera is made and m_bInitialised stays false, which makes FindSet and the sprite
// queries answer with nothing.
SpriteRepository::SpriteRepository(NiDX9Renderer* renderer, GraphicsCoreLink* core,
                                   WString userFolder)
    : m_spRenderer(renderer), m_pkCore(core), m_kUserFolder(std::move(userFolder)),
      m_kFilePath(m_kUserFolder + u"sprites.def"), m_bInitialised(renderer != nullptr)
{
    if (renderer)
    {
        m_spCamera = new NiCamera;
        // The frustum is read, changed and set again, so that its remaining values are kept;
        // PlaceSpriteCamera later adapts the sides and the near distance to each object.
        NiViewFrustum frustum = m_spCamera->GetViewFrustum();
        frustum.m_fNear = kSpriteCameraNear;
        frustum.m_fFar = kSpriteCameraFar;
        m_spCamera->SetViewFrustum(frustum);
        m_spCamera->SetRenderer(renderer);
    }
}

SpriteRepository::~SpriteRepository()
{
    Clear();
}

void SpriteRepository::Clear()
{
    // Destroying the sets also destroys the sprites still pending, and these give their graphic
    // objects back through the graphics core. The core therefore has to be alive when the
    // repository is cleared or destroyed.
    m_kSets.clear();
    m_kSprites.clear();
    if (m_spCamera)
    {
        m_spCamera->SetRenderer(nullptr);
        m_spCamera = nullptr;
    }
    m_bInitialised = false;
}

SpriteTextureSet* SpriteRepository::FindSet(uint16_t set) const
{
    // The common check of the set methods: an index out of range or a repository that is not
    // initialised gives null, and callers need to test for nothing else.
    return m_bInitialised && set < m_kSets.size() ? m_kSets[set].get() : nullptr;
}

uint16_t SpriteRepository::AddTextureSet(int32_t type, const WString& shaderName,
                                         uint32_t spriteSize, uint16_t width, uint16_t height)
{
    // A size of zero has no single bit and is refused too. Sprite size 64 on a page of 1024 by 512
    // passes, 96 does not. Whether a whole cell of variations and stages fits is tested only in
    // BuildAtlases, when the layout is known.
    if (!std::has_single_bit(spriteSize) || !std::has_single_bit(width) ||
        !std::has_single_bit(height) || spriteSize > width || spriteSize > height ||
        m_kSets.size() >= kMaxStoredCount)
    {
        return 0;
    }
    auto set = std::make_unique<SpriteTextureSet>();
    set->type = type;
    set->shaderName = shaderName;
    set->spriteSize = spriteSize;
    set->width = width;
    set->height = height;
    m_kSets.push_back(std::move(set));
    return uint16_t(m_kSets.size() - 1);
}

// The set's type picks the source: an OBJECTS set goes through the records of the folder, and a
// set of another type through the graphic data entries. The result tells whether the folder had
// entries, not whether a sprite was accepted.
bool SpriteRepository::AddFolder(uint16_t set, const WString& folder)
{
    const SpriteTextureSet* target = FindSet(set);
    if (!target)
    {
        return false;
    }
    if (target->type == SpriteTextureSet::OBJECTS)
    {
        DataImpl& data = DATA();
        const uint32_t count = data.GetRecordCount(folder);
        for (uint32_t i = 0; i < count; ++i)
        {
            const WString record = data.GetRecordName(folder, i);
            const DataImpl::ParameterMap* parameters =
                data.LoadRecord(folder, record) ? data.GetCurrentRecord() : nullptr;
            // Only records with a "billboard" parameter become sprites; the others are passed over
            // without an error.
            if (parameters && parameters->contains("billboard"))
            {
                AddObjectSprite(set, record, folder);
            }
        }
        return count > 0;
    }
    // The sprites keep this lower-case folder as theirs, so FindSprite has to be asked with the
    // same spelling.
    const WString cast = Lower(folder);
    const GraphicDataLink* data = InstalledGraphicData(kSpriteSource, __LINE__);
    if (!data)
    {
        return false;
    }
    uint32_t index = 0;
    // The entries end at the first empty name, so index afterwards holds the number of names
    // handed on.
    for (WString name = data->GetEntryName(cast, index); !name.empty();
         name = data->GetEntryName(cast, ++index))
    {
        AddGraphicDataSprite(set, name, cast);
    }
    return index > 0;
}

bool SpriteRepository::AddObjectSprite(uint16_t set, const WString& record, const WString& folder)
{
    SpriteTextureSet* target = FindSet(set);
    // A set holds one kind of sprite. The first one accepted fixes the type, and from then on the
    // other kind is refused, because BuildSet decides by the type whether images have to be
    // rendered.
    if (!target || target->type == SpriteTextureSet::GRAPHIC_DATA || !m_pkCore)
    {
        return false;
    }
    auto sprite = std::make_unique<SpriteObject>(record, folder, 0.0f);
    if (!sprite->Create(record, folder, *m_pkCore))
    {
        return false;
    }
    target->pending.push_back(std::move(sprite));
    target->type = SpriteTextureSet::OBJECTS;
    return true;
}

// Loads the resource just long enough to read its width. The result is 0 when the registry, the
// load or the texture is missing. The release follows a failed load as well, as it does in
// AddGraphicDataSprite.
uint32_t SpriteRepository::GetGraphicDataWidth(const WString& name, const WString& cast)
{
    GraphicDataLink* data = InstalledGraphicData(kSpriteSource, __LINE__);
    if (!data)
    {
        return 0;
    }
    if (!data->LoadResource(cast, name, true))
    {
        data->ReleaseResource(cast, name, true);
        return 0;
    }
    const GraphicDataEntry* entry = data->LookupTextureEntry(cast, name);
    const NiTexture* texture = entry ? entry->GetTexture() : nullptr;
    const uint32_t width = texture ? texture->GetWidth() : 0;
    // The width has been copied by now; entry and texture must not be used after this release.
    data->ReleaseResource(cast, name, true);
    return width;
}

bool SpriteRepository::AddGraphicDataSprite(uint16_t set, const WString& name, const WString& cast)
{
    SpriteTextureSet* target = FindSet(set);
    if (!target || target->type == SpriteTextureSet::OBJECTS)
    {
        return false;
    }
    GraphicDataLink* data = InstalledGraphicData(kSpriteSource, __LINE__);
    if (!data)
    {
        return false;
    }
    if (!data->LoadResource(cast, name, true))
    {
        ERRORLOG().At(kSpriteSource, __LINE__).Error(u"load graphic data (#/#) failed", name, cast);
        data->ReleaseResource(cast, name, true);
        return false;
    }
    auto sprite = std::make_unique<SpriteObject>(name, cast, 0.0f);
    // From here on the sprite owns the load made above, and its destructor gives it back. The
    // returns below therefore need no ReleaseResource of their own, and adding one would release
    // the resource twice.
    sprite->HoldGraphicData();
    const GraphicDataEntry* entry = data->LookupTextureEntry(cast, name);
    NiTexture* texture = entry ? entry->GetTexture() : nullptr;
    // The texture has to be on the device before its level can be measured below and its pixels
    // copied later.
    if (!texture || !m_spRenderer->PrecacheTexture(texture))
    {
        return false;
    }
    // An image larger than the set's cells would be cut or spill into its neighbours.
    D3DSURFACE_DESC desc;
    IDirect3DTexture9* device = GetDeviceTexture(texture);
    if (!device || FAILED(device->GetLevelDesc(0, &desc)) || desc.Width > target->spriteSize ||
        desc.Height > target->spriteSize)
    {
        ERRORLOG()
            .At(kSpriteSource, __LINE__)
            .Error(u"sprite (#/#) does not fit the set's sprite size #", name, cast,
                   target->spriteSize);
        return false;
    }
    // One variation with one stage. BuildPage wants exactly the set's numbers of both, so such a
    // sprite reaches an atlas only in a set where both are 1.
    sprite->GetVariations().push_back({SpriteImage{texture}});
    target->pending.push_back(std::move(sprite));
    target->type = SpriteTextureSet::GRAPHIC_DATA;
    return true;
}

bool SpriteRepository::BuildSet(uint16_t set)
{
    SpriteTextureSet* target = FindSet(set);
    if (!target)
    {
        return false;
    }
    if (target->type == SpriteTextureSet::OBJECTS)
    {
        // Smallest first; the order among equal sizes is free.
        std::sort(target->pending.begin(), target->pending.end(),
                  [](const auto& a, const auto& b) { return a->GetSize() < b->GetSize(); });
        if (!m_spRenderer)
        {
            return false;
        }
        for (auto& sprite : target->pending)
        {
            RenderObjectImages(*target, *sprite);
            // Once its images are drawn, the sprite no longer needs the game object and the
            // graphic object. Name, folder, size and images stay for BuildPage.
            sprite->Release();
        }
    }
    return BuildAtlases(set);
}

void SpriteRepository::RenderObjectImages(const SpriteTextureSet& set, SpriteObject& sprite)
{
    // The variations share half a turn: with 4 of them the angles are 0, 45, 90 and 135 degrees.
    const float angleStep = std::numbers::pi_v<float> / float(set.numVariations);
    // Stages run from 0 to 1 with both ends included: 5 stages give 0, 0.25, 0.5, 0.75 and 1. A
    // single stage is drawn at 0, and its step is fixed to avoid a division by zero.
    const float stageStep = set.numStages < 2 ? 1.0f : 1.0f / float(set.numStages - 1);
    for (uint32_t v = 0; v < set.numVariations; ++v)
    {
        std::vector<SpriteImage> stages;
        for (uint32_t s = 0; s < set.numStages; ++s)
        {
            NiRefPtr<NiRenderedTexture> target =
                NiRenderedTexture::Create(set.spriteSize, set.spriteSize, m_spRenderer);
            if (!target)
            {
                // The missing image leaves the list of stages short, and BuildPage then leaves the
                // whole sprite out.
                continue;
            }
            RenderSpriteObject(sprite, target, float(v) * angleStep, float(s) * stageStep);
            // The flag makes BuildPage read the pixels back from the render target and treat
            // magenta as transparent.
            stages.push_back(SpriteImage{NiTexturePtr(target.Get()), true});
        }
        sprite.GetVariations().push_back(std::move(stages));
    }
}

void SpriteRepository::RenderSpriteObject(SpriteObject& sprite, NiRenderedTexture* target,
                                          float angle, float stage)
{
    NiDX9Renderer* renderer = m_spRenderer;
    GameObject* object = sprite.GetGameObject();
    GraphicObject* graphic = sprite.GetGraphic();
    // Once the render target is set, each way out of this method has to set it back to null, or
    // later drawing would land in the sprite's texture.
    if (!object || !graphic || !renderer->SetRenderTargetTexture(target))
    {
        return;
    }
    NiCamera* current = m_pkCore->GetCurrentCamera();
    m_pkCore->SetShaderConstants(current, nullptr);
    m_pkCore->SetShaderConstants(current, graphic);
    m_pkCore->UpdateGraphicObject(*object, GameTime(), *graphic, m_spCamera, true, true, false);
    // Stage 0 shows the object new, the last stage fully decayed.
    graphic->SetDecay(stage);
    if (!PlaceSpriteCamera(sprite, angle))
    {
        renderer->SetRenderTargetTexture(nullptr);
        return;
    }
    NiColorA background;
    renderer->GetBackgroundColor(background);
    // The clear fills the target with the renderer's background colour, so that colour is changed
    // for the clear alone and put back afterwards. It has to equal kColourKey, or CopyIntoAtlas
    // would not recognise the background.
    renderer->SetBackgroundColor(NiColorA(1.0f, 0.0f, 1.0f, 1.0f));
    m_spCamera->ClearViewport(NiRenderer::CLEAR_BACKBUFFER | NiRenderer::CLEAR_ZBUFFER);
    renderer->SetBackgroundColor(background);
    graphic->Update(0.0f, m_spCamera, false);
    // The camera hands itself to the renderer and draws the tree in a frame of its own.
    m_spCamera->SetScene(graphic->GetRoot());
    m_spCamera->DrawScene();
    // The camera outlives the graphic object, which BuildSet gives back after the last image, so
    // it must not keep the tree as its scene.
    m_spCamera->SetScene(nullptr);
    renderer->SetRenderTargetTexture(nullptr);
}

bool SpriteRepository::PlaceSpriteCamera(const SpriteObject& sprite, float angle)
{
    const GraphicObject* graphic = sprite.GetGraphic();
    if (!m_spCamera || !graphic)
    {
        return false;
    }
    const float size = sprite.GetSize();
    // Distance and frustum belong together: the sides open 0.25 per unit of distance, so at two
    // sizes away the view is exactly one size wide and high. An object of size 200 is seen from
    // 400 away, where 0.25 * 400 reaches 100 to each side.
    const float distance = 2.0f * size;
    float yaw = angle;
    if (graphic->GetResourceKind() == kCameraFacingKind)
    {
        const NiCamera* current = m_pkCore ? m_pkCore->GetCurrentCamera() : nullptr;
        // Without a current camera the direction falls back to the x axis.
        const NiPoint3 look = current ? current->GetWorldDirection() : NiPoint3(1.0f, 0.0f, 0.0f);
        yaw += SafeAtan2(look.x, look.y);
    }
    else
    {
        // The half turn puts the camera in front of the object. With rotation and angle both 0,
        // yaw is pi and the view is (-1, 0, 0), so the camera stands on the positive x side and
        // looks back at the object.
        yaw += graphic->GetRotation().z + std::numbers::pi_v<float>;
    }
    const NiPoint3 view(std::cos(yaw), -std::sin(yaw), 0.0f);
    const NiPoint3 up(0.0f, 0.0f, 1.0f);
    const NiPoint3& centre = graphic->GetTranslation();
    // Half a size above the origin is the middle of an object that stands on its origin, so the
    // picture reaches from its foot to its top.
    m_spCamera->SetTranslate(NiPoint3(centre.x - distance * view.x, centre.y - distance * view.y,
                                      centre.z + size / 2.0f));
    // Right is view x up, as every camera of the engine has it, so that the
    // picture is not mirrored.
    NiRotMatrix rotation;
    // The columns are the viewing direction, up and right. For a view of (1, 0, 0) the cross
    // product with up gives (0, -1, 0) as right.
    rotation.SetColumns(view, up, view.Cross(up));
    m_spCamera->SetRotate(rotation);
    // Carries the new position and rotation into the world transform that drawing uses.
    m_spCamera->Update(0.0f);
    NiViewFrustum frustum = m_spCamera->GetViewFrustum();
    frustum.m_fLeft = -0.25f;
    frustum.m_fRight = 0.25f;
    frustum.m_fTop = 0.25f;
    frustum.m_fBottom = -0.25f;
    // The object's front lies 1.5 sizes away: an object smaller than twice the
    // usual near distance would lie before it and leave its picture empty.
    frustum.m_fNear = std::min(kSpriteCameraNear, size / 2.0f);
    m_spCamera->SetViewFrustum(frustum);
    return true;
}

// The index is used unchecked; BuildSet has tested it with FindSet. A layout without room for one
// cell ends here, before the pending list is touched.
bool SpriteRepository::BuildAtlases(uint16_t setIndex)
{
    SpriteTextureSet& set = *m_kSets[setIndex];
    const SpriteAtlasLayout layout(set.width, set.height, set.spriteSize, set.numVariations,
                                   set.numStages);
    if (!GetDeviceRenderer() || !layout.IsValid())
    {
        return false;
    }
    // The list is taken out of the set, so the sprites are gone after this call whether or not
    // their pages could be built.
    std::vector<std::unique_ptr<SpriteObject>> pending = std::move(set.pending);
    set.pending.clear();
    // With 4 cells per page, 10 sprites become pages of 4, 4 and 2. IsValid has made sure that the
    // step is not zero, which would keep the loop from ending. A page that fails does not stop
    // those after it.
    for (size_t first = 0; first < pending.size(); first += layout.GetSpritesPerPage())
    {
        const size_t end = std::min(pending.size(), first + layout.GetSpritesPerPage());
        std::vector<std::unique_ptr<SpriteObject>> page;
        std::move(pending.begin() + ptrdiff_t(first), pending.begin() + ptrdiff_t(end),
                  std::back_inserter(page));
        BuildPage(setIndex, layout, page);
    }
    return true;
}

bool SpriteRepository::BuildPage(uint16_t setIndex, const SpriteAtlasLayout& layout,
                                 std::vector<std::unique_ptr<SpriteObject>>& sprites)
{
    SpriteTextureSet& set = *m_kSets[setIndex];
    // Counts pages tried, while texidx below counts atlases stored. If page 0 fails, page 1 still
    // carries a 1 in its file name but becomes atlas 0 of the set.
    const uint32_t page = set.pageCount++;
    // A page that is not full is made only as large as the cells it uses.
    const uint32_t width = layout.PageWidth(uint32_t(sprites.size()));
    const uint32_t height = layout.PageHeight(uint32_t(sprites.size()));
    IDirect3DTexture9* atlas = CreateDeviceTexture(width, height, false, false);
    if (!atlas)
    {
        return false;
    }
    // Taken before StoreAtlas appends the atlas, so it is the index the new entry will get.
    const uint16_t texidx = uint16_t(set.atlases.size());
    std::vector<SpriteInfo> infos;
    for (uint32_t i = 0; i < sprites.size(); ++i)
    {
        SpriteObject& sprite = *sprites[i];
        const uint32_t row = i / layout.GetColumns();
        const uint32_t column = i % layout.GetColumns();
        // A sprite without all its images would leave part of its cell empty: it is left out.
        auto& variations = sprite.GetVariations();
        const bool complete =
            variations.size() == set.numVariations &&
            std::all_of(variations.begin(), variations.end(),
                        [&](const auto& stages) { return stages.size() == set.numStages; });
        bool copied = complete;
        for (uint32_t v = 0; copied && v < set.numVariations; ++v)
        {
            for (uint32_t s = 0; copied && s < set.numStages; ++s)
            {
                const SpriteImage& image = variations[v][s];
                IDirect3DTexture9* source = image.rendered ? ReadBackCopyOf(image.texture)
                                                           : ThirtyTwoBitCopyOf(image.texture);
                // The first image that cannot be fetched or copied ends both loops, and the sprite
                // gets no entry. The source is released below in either case.
                copied = source && CopyIntoAtlas(source, atlas, layout.ImageX(column, v),
                                                 layout.ImageY(row, s), image.rendered);
                if (source)
                {
                    source->Release();
                }
            }
        }
        if (copied)
        {
            // Column and position belong to the cell: with images of 64 pixels and 4 variations,
            // column 2 starts at x = 64 * 4 * 2 = 512. Further variations and stages are found by
            // adding image sizes to this position.
            infos.push_back({sprite.GetName(), sprite.GetFolder(), setIndex, texidx,
                             uint16_t(column), uint16_t(layout.ImageX(column, 0)),
                             uint16_t(layout.ImageY(row, 0)), set.spriteSize, sprite.GetSize()});
        }
        // Gives back the sprite's render targets or registry load before the next one is copied,
        // so that they do not pile up over the page.
        sprites[i].reset();
    }
    const bool stored = StoreAtlas(set, atlas, page, width, height);
    atlas->Release();
    if (!stored)
    {
        return false;
    }
    // The entries wait until the atlas is stored. Added earlier, they would point to a texidx that
    // a failed StoreAtlas never creates.
    for (SpriteInfo& info : infos)
    {
        // At most 65535 sprites are kept, the largest count ReadNumbered accepts. Sprites beyond
        // that keep their pixels in the atlas but cannot be looked up.
        if (m_kSprites.size() < kMaxStoredCount - 1)
        {
            m_kSprites.push_back(std::move(info));
            ++set.spriteCount;
        }
    }
    return true;
}

bool SpriteRepository::CopyIntoAtlas(IDirect3DTexture9* source, IDirect3DTexture9* atlas,
                                     uint32_t x, uint32_t y, bool colourKey)
{
    D3DSURFACE_DESC from;
    D3DSURFACE_DESC to;
    // Checked before anything is locked, so an image that would reach past the atlas leaves it
    // unchanged. Both textures must have 32 bits per pixel, as the loop below reads and writes
    // whole 32-bit values.
    if (FAILED(source->GetLevelDesc(0, &from)) || FAILED(atlas->GetLevelDesc(0, &to)) ||
        x + from.Width > to.Width || y + from.Height > to.Height)
    {
        return false;
    }
    D3DLOCKED_RECT in;
    if (FAILED(source->LockRect(0, &in, nullptr, D3DLOCK_READONLY)))
    {
        return false;
    }
    // With only this area locked, the returned pointer already stands at pixel (x, y), so the rows
    // below count from 0.
    const RECT area{LONG(x), LONG(y), LONG(x + from.Width), LONG(y + from.Height)};
    D3DLOCKED_RECT out;
    if (FAILED(atlas->LockRect(0, &out, &area, 0)))
    {
        source->UnlockRect(0);
        return false;
    }
    // X8R8G8B8 leaves its top byte undefined, so it is filled to make the image opaque; A8R8G8B8
    // keeps the alpha it has.
    const uint32_t alphaOfSource = from.Format == D3DFMT_X8R8G8B8 ? 0xFF000000u : 0u;
    for (uint32_t row = 0; row < from.Height; ++row)
    {
        // Rows are stepped by the pitch, which can be larger than the width times four and can
        // differ between the two textures.
        const auto* src = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(in.pBits) +
                                                            size_t(row) * in.Pitch);
        auto* dst =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out.pBits) + size_t(row) * out.Pitch);
        for (uint32_t column = 0; column < from.Width; ++column)
        {
            if (!colourKey)
            {
                dst[column] = src[column] | alphaOfSource;
                continue;
            }
            // The alpha of a rendered image is ignored in the comparison. 0xFFFF00FF is reduced to
            // 0x00FF00FF and becomes the transparent pixel, while 0x00102030 becomes the opaque
            // 0xFF102030. The match is exact, so a pixel blended with the background stays
            // visible.
            const uint32_t colour = src[column] & 0x00FFFFFF;
            dst[column] = colour == kColourKey ? kTransparentPixel : colour | 0xFF000000u;
        }
    }
    atlas->UnlockRect(0);
    source->UnlockRect(0);
    return true;
}

// Makes a compressed copy of the atlas, fills its smaller levels, saves it if the set asks for it
// and appends it to the set. The atlas passed in stays with the caller, who releases it.
bool SpriteRepository::StoreAtlas(SpriteTextureSet& set, IDirect3DTexture9* atlas, uint32_t page,
                                  uint32_t width, uint32_t height)
{
    IDirect3DTexture9* compressed = ConvertDeviceTexture(true, atlas, true, 0);
    if (!compressed || FAILED(D3DXFilterTexture(compressed, nullptr, 0, D3DX_FILTER_BOX)))
    {
        if (compressed)
        {
            compressed->Release();
        }
        return false;
    }
    // The counter keeps names of different sets apart, as each set numbers its pages from its own
    // count. A name such as "BBTex_7_0_1024x256.dds" must keep the form IsAtlasNameRest accepts,
    // or Load will refuse it.
    const WString path = m_kUserFolder + u"BBTex_" + ToWideString(Decimal(m_uiAtlasCounter++)) +
                         u"_" + ToWideString(Decimal(page)) + u"_" + ToWideString(Decimal(width)) +
                         u"x" + ToWideString(Decimal(height)) + u".dds";
    // A failed save is only logged; the atlas is still wrapped and can be used from memory.
    if (set.save && FAILED(D3DXSaveTextureToFileW(path.c_str(), D3DXIFF_DDS, compressed, nullptr)))
    {
        ERRORLOG().At(kSpriteSource, __LINE__).Error(u"atlas # could not be saved", path);
    }
    NiTexturePtr texture = m_spRenderer->WrapDeviceTexture(compressed);
    compressed->Release();
    if (!texture)
    {
        return false;
    }
    set.atlases.push_back({texture, path});
    return true;
}

void SpriteRepository::Save(int64_t newestFileTime)
{
    // With nothing built the file is left alone, so an empty repository does not overwrite earlier
    // definitions.
    if (m_kSprites.empty() || m_kSets.empty())
    {
        return;
    }
    XML xml;
    WriteDefinitions(xml, newestFileTime);
    xml.Save(m_kFilePath);
}

// The tag names must match those in ReadSprites and ReadSets. Pending sprites are not written, nor
// are a set's page width and height; the queries take the size from the atlas textures instead.
void SpriteRepository::WriteDefinitions(XML& xml, int64_t newestFileTime) const
{
    xml.SetValue("version", kDefinitionsVersion, nullptr);
    xml.SetValue("newestfiletime", newestFileTime, nullptr);
    WriteNumbered(xml, "spriteinfos", "numinfos", m_kSprites,
                  [&xml](const SpriteInfo& info, XMLLevel* tag) {
                      xml.SetValue("name", info.name, tag);
                      xml.SetValue("folder", info.folder, tag);
                      xml.SetValue("setidx", info.setidx, tag);
                      xml.SetValue("texidx", info.texidx, tag);
                      xml.SetValue("objinfoidx", info.objinfoidx, tag);
                      xml.SetValue("offx", info.offx, tag);
                      xml.SetValue("offy", info.offy, tag);
                      xml.SetValue("size", info.size, tag);
                      xml.SetValue("objsize", info.objsize, tag);
                  });
    WriteNumbered(xml, "texsets", "numsets", m_kSets, [&xml](const auto& set, XMLLevel* tag) {
        xml.SetValue("type", set->type, tag);
        xml.SetValue("shadername", set->shaderName, tag);
        xml.SetValue("spritesize", set->spriteSize, tag);
        xml.SetValue("numstages", set->numStages, tag);
        xml.SetValue("numvariations", set->numVariations, tag);
        xml.SetValue("numtex", uint32_t(set->atlases.size()), tag);
        // The atlases are children of the set's own tag, counted by its "numtex", which is how
        // ReadSets goes through them.
        for (uint32_t t = 0; t < set->atlases.size(); ++t)
        {
            xml.SetValue("texname", set->atlases[t].path, xml.AddChild(Decimal(t), tag));
        }
    });
}

// Reading appends to the lists, and the stored indices count from 0, so both lists should be empty
// beforehand. A failure at any point clears both, which leaves no half-read definitions behind.
bool SpriteRepository::Load(int64_t newestFileTime)
{
    XML xml;
    if (!m_bInitialised || !IsReadableFile(m_kFilePath) || !xml.Load(m_kFilePath) ||
        !ReadDefinitions(xml, newestFileTime))
    {
        m_kSets.clear();
        m_kSprites.clear();
        return false;
    }
    return true;
}

bool SpriteRepository::ReadDefinitions(XML& xml, int64_t newestFileTime)
{
    int32_t version = 0;
    int64_t fileTime = 0;
    // The stored time must be at least the one asked for: a file stamped 500 is refused when the
    // newest source is 600, one stamped 600 is accepted. Versions below kDefinitionsVersion are
    // refused as well.
    if (!xml.GetValue(nullptr, version, "version", true) || version < kDefinitionsVersion ||
        !xml.GetValue(nullptr, fileTime, "newestfiletime", true) || fileTime < newestFileTime)
    {
        return false;
    }
    if (XMLLevel* infos = xml.FindChild(nullptr, "spriteinfos", true);
        infos && !ReadSprites(xml, infos))
    {
        return false;
    }
    // Without set descriptions the sprites are known but have no atlases, which
    // every query answers as "nothing"; with them, every sprite must lie in its page.
    XMLLevel* sets = xml.FindChild(nullptr, "texsets", true);
    return !sets || (ReadSets(xml, sets) && SpritesFitTheirAtlases());
}

bool SpriteRepository::ReadSprites(XML& xml, XMLLevel* infos)
{
    return ReadNumbered(xml, infos, "numinfos", [&](XMLLevel* tag) {
        SpriteInfo info;
        // Each field is required; one missing value ends the reading, and Load then drops
        // everything.
        if (!xml.GetValue(tag, info.name, "name", true) ||
            !xml.GetValue(tag, info.folder, "folder", true) ||
            !xml.GetValue(tag, info.setidx, "setidx", true) ||
            !xml.GetValue(tag, info.texidx, "texidx", true) ||
            !xml.GetValue(tag, info.objinfoidx, "objinfoidx", true) ||
            !xml.GetValue(tag, info.offx, "offx", true) ||
            !xml.GetValue(tag, info.offy, "offy", true) ||
            !xml.GetValue(tag, info.size, "size", true) ||
            !xml.GetValue(tag, info.objsize, "objsize", true))
        {
            return false;
        }
        m_kSprites.push_back(std::move(info));
        return true;
    });
}

bool SpriteRepository::ReadSets(XML& xml, XMLLevel* sets)
{
    return ReadNumbered(xml, sets, "numsets", [&](XMLLevel* tag) {
        auto set = std::make_unique<SpriteTextureSet>();
        // A set is refused if the core gives number 0 for its shader. Zero stages or variations
        // are refused too, because GetSpriteTexCoords subtracts 1 from the number of stages and
        // would wrap around.
        if (!xml.GetValue(tag, set->type, "type", true) ||
            !xml.GetValue(tag, set->shaderName, "shadername", true) || !m_pkCore ||
            m_pkCore->GetShaderNumber(WStringToString(set->shaderName)) == 0 ||
            !xml.GetValue(tag, set->spriteSize, "spritesize", true) ||
            !xml.GetValue(tag, set->numStages, "numstages", true) ||
            !xml.GetValue(tag, set->numVariations, "numvariations", true) ||
            !std::has_single_bit(set->spriteSize) || set->numStages == 0 || set->numVariations == 0)
        {
            return false;
        }
        const bool read = ReadNumbered(xml, tag, "numtex", [&](XMLLevel* textureTag) {
            WString stored;
            WString path;
            // The stored name is checked before the file is opened, so only atlas files in the
            // user folder are loaded.
            if (!xml.GetValue(textureTag, stored, "texname", true) || !AtlasPathOf(stored, path))
            {
                return false;
            }
            NiTexturePtr texture = LoadTextureFromFile(path);
            if (!texture)
            {
                return false;
            }
            set->atlases.push_back({texture, path});
            return true;
        });
        if (read)
        {
            // The set is added only when its whole atlas list has been read.
            m_kSets.push_back(std::move(set));
        }
        return read;
    });
}

bool SpriteRepository::AtlasPathOf(const WString& storedName, WString& path) const
{
    // Names come back lower-cased from the document; the folder must be the user
    // folder itself and the file one of the atlas names this repository makes.
    const WString folder = Lower(m_kUserFolder);
    const WString name = Lower(storedName);
    constexpr std::u16string_view prefix = u"bbtex_";
    // The length is tested first, so the positions used afterwards exist; compare gives a value
    // other than zero when the parts differ.
    if (name.size() <= folder.size() + prefix.size() || name.compare(0, folder.size(), folder) ||
        name.compare(folder.size(), prefix.size(), prefix.data(), prefix.size()) ||
        !IsAtlasNameRest(std::u16string_view(name).substr(folder.size() + prefix.size())))
    {
        ERRORLOG()
            .At(kSpriteSource, __LINE__)
            .Error(u"sprites.def names an atlas outside the user folder: #", storedName);
        return false;
    }
    // Only the numbers and the ending come from the document. With the user folder "Out\", a
    // stored "out\bbtex_3_0_512x256.dds" becomes "Out\BBTex_3_0_512x256.dds", the spelling
    // StoreAtlas uses.
    path = m_kUserFolder + u"BBTex_" + name.substr(folder.size() + prefix.size());
    return true;
}

bool SpriteRepository::SpritesFitTheirAtlases() const
{
    for (const SpriteInfo& info : m_kSprites)
    {
        const SpriteTextureSet* set =
            info.setidx < m_kSets.size() ? m_kSets[info.setidx].get() : nullptr;
        const NiTexture* atlas = set && info.texidx < set->atlases.size()
                                     ? set->atlases[info.texidx].texture.Get()
                                     : nullptr;
        // The whole cell has to lie inside the texture: at offx 512, 4 variations of 64 pixels
        // need a width of 768. The sums are made in 64 bits, so a huge stored size cannot wrap
        // around and pass. The size must equal the set's, since GetSpriteTexCoords calculates with
        // that one.
        if (!atlas || info.size != set->spriteSize ||
            uint64_t(info.offx) + uint64_t(set->numVariations) * info.size > atlas->GetWidth() ||
            uint64_t(info.offy) + uint64_t(set->numStages) * info.size > atlas->GetHeight())
        {
            ERRORLOG()
                .At(kSpriteSource, __LINE__)
                .Error(u"sprites.def: sprite # lies outside its atlas", info.name);
            return false;
        }
    }
    return true;
}

bool SpriteRepository::FindSprite(const WString& name, const WString& folder, uint16_t& index) const
{
    if (!m_bInitialised)
    {
        return false;
    }
    // Goes through the list from the start, so of two sprites with the same name and folder the
    // one added first is found. The index is left untouched when there is none.
    const auto found = std::find_if(m_kSprites.begin(), m_kSprites.end(), [&](const SpriteInfo& s) {
        return s.name == name && s.folder == folder;
    });
    if (found == m_kSprites.end())
    {
        return false;
    }
    index = uint16_t(found - m_kSprites.begin());
    return true;
}

const SpriteInfo* SpriteRepository::GetSpriteInfo(uint16_t sprite) const
{
    // Points into m_kSprites, so it is valid only until sprites are added or the list is cleared.
    return m_bInitialised && sprite < m_kSprites.size() ? &m_kSprites[sprite] : nullptr;
}

float SpriteRepository::GetSpriteSize(uint16_t sprite) const
{
    const SpriteInfo* info = GetSpriteInfo(sprite);
    return info ? info->objsize : 0.0f;
}

NiTexture* SpriteRepository::GetSpriteTexture(uint16_t sprite) const
{
    const SpriteInfo* info = GetSpriteInfo(sprite);
    return info ? GetSetTexture(info->setidx, info->texidx) : nullptr;
}

NiTexture* SpriteRepository::GetSetTexture(uint16_t set, uint16_t texture) const
{
    const SpriteTextureSet* found = FindSet(set);
    return found && texture < found->atlases.size() ? found->atlases[texture].texture.Get()
                                                    : nullptr;
}

const WString& SpriteRepository::GetAtlasPath(uint16_t set, uint16_t texture) const
{
    // Gives the returned reference something lasting to refer to when there is no such atlas.
    static const WString none;
    const SpriteTextureSet* found = FindSet(set);
    return found && texture < found->atlases.size() ? found->atlases[texture].path : none;
}

WString SpriteRepository::GetSetShaderName(uint16_t set) const
{
    const SpriteTextureSet* found = FindSet(set);
    return found ? found->shaderName : WString();
}

uint32_t SpriteRepository::GetSetTextureCount(uint16_t set) const
{
    const SpriteTextureSet* found = FindSet(set);
    return found ? uint32_t(found->atlases.size()) : 0;
}

int32_t SpriteRepository::GetSetType(uint16_t set) const
{
    const SpriteTextureSet* found = FindSet(set);
    // -1 stands for a set that does not exist.
    return found ? found->type : -1;
}

// Gives the rectangle of variation 0 in the wanted stage; the other variations follow to the
// right, one image width apart. The outputs are left untouched when the result is false.
bool SpriteRepository::GetSpriteTexCoords(uint16_t sprite, uint32_t stage, float& uMin, float& vMin,
                                          float& uMax, float& vMax) const
{
    const SpriteInfo* info = GetSpriteInfo(sprite);
    const NiTexture* atlas = info ? GetSetTexture(info->setidx, info->texidx) : nullptr;
    if (!atlas || atlas->GetWidth() == 0 || atlas->GetHeight() == 0)
    {
        return false;
    }
    const float width = float(atlas->GetWidth());
    const float height = float(atlas->GetHeight());
    // Can be indexed directly, because GetSetTexture has found an atlas in this set.
    const SpriteTextureSet& set = *m_kSets[info->setidx];
    const float size = float(set.spriteSize);
    // A stage the set does not have would address the cell of the next row.
    stage = std::min<uint32_t>(stage, set.numStages - 1u);
    // With images of 64 pixels, offset (512, 128), stage 1 and an atlas of 1024 by 256, u runs
    // from 0.5 to 0.5625 and v from (64 + 128) / 256 = 0.75 to 1.
    uMin = float(info->offx) / width;
    vMin = (float(stage) * size + float(info->offy)) / height;
    uMax = uMin + size / width;
    vMax = vMin + size / height;
    return true;
}

uint32_t SpriteRepository::GetMemoryUsage() const
{
    // An estimate from fixed amounts per set, sprite and image; the pixels of the textures are not
    // counted. Three sprites with a camera and no sets give 32 + 312 + 496 = 840 bytes.
    uint32_t bytes = 32;
    for (const auto& set : m_kSets)
    {
        bytes += 108 + uint32_t(set->atlases.size() * sizeof(SpriteTextureSet::Atlas));
        for (const auto& sprite : set->pending)
        {
            bytes += 116;
            for (const auto& stages : sprite->GetVariations())
            {
                bytes += 12 + 16 * uint32_t(stages.size());
            }
        }
    }
    return bytes + 104 * uint32_t(m_kSprites.size()) + (m_spCamera ? 496u : 0u);
}
