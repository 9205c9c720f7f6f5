// The sprite atlas behind object icons, light rays and billboards, the icon
// indices of the status categories and the drawing of one object's icon.

#include "graphics/system/GraphicSystemImpl.h"

#include "core/files/FolderRelations.h"
#include "core/files/UserFolders.h"
#include "core/records/DataImpl.h"
#include "engine/main/render/NiRenderer.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "graphicobjects/data/TextureUtilities.h"
#include "graphicobjects/indication/IndicationSystem.h"
#include "graphicobjects/sprites/BillboardSystem.h"
#include "graphicobjects/sprites/SpriteRepository.h"
#include "graphics/shaders/CShaderSystem.h"
#include "graphics/shaders/EShader.h"
#include "graphics/system/GraphicSettings.h"
#include "graphics/system/StatusIconName.h"
#include "objects/GameObjectManager.h"

#include <algorithm>

namespace {

constexpr int32_t kCustomIconCategory = 11;
constexpr uint16_t kIconCellSize = 128;
constexpr uint16_t kIconPageSize = 1024;
constexpr uint16_t kResourcePageSize = 2048;
constexpr std::u16string_view kIconFolder = u"objecticons";

WString ShaderNameOf(EShader shader)
{
    const char* name = CShaderSystem::GetShaderName(shader);
    return WString(name, name + std::char_traits<char>::length(name));
}

// Defines a set; false when the repository refused it. A refusal answers index
// 0 like the first set, so the set count tells them apart.
bool DefineSet(SpriteRepository& atlas, int32_t type, const WString& shader, uint32_t cell,
               uint16_t page, uint16_t& index)
{
    const uint32_t before = atlas.GetSetCount();
    index = atlas.AddTextureSet(type, shader, cell, page, page);
    return atlas.GetSetCount() > before;
}

} // namespace

void GraphicSystemImpl::BuildSpriteAtlas()
{
    auto* renderer = GetCurrentDX9Renderer();
    m_pkIconSprites.reset();
    m_pkSpriteAtlas =
        std::make_unique<SpriteRepository>(renderer, this, GetAppDataFolder() + u"\\");
    SpriteRepository& atlas = *m_pkSpriteAtlas;
    const int64_t stamp = std::max(DATA().GetNewestDataStamp(), GetNewestShaderTime());
    if (!atlas.Load(stamp))
    {
        BuildIconPages(atlas);
        // Asked quietly: without the effect there are no object pictures to make.
        if (IsShaderName(CShaderSystem::GetShaderName(SHADER_BILLBOARD)))
        {
            BuildBillboardPages(atlas);
        }
        atlas.Save(stamp);
    }
    m_pkIconSprites = std::make_unique<BillboardSystem>(atlas, *this);
    m_pkIconSprites->Initialize(GetShader(37));
    if (m_pkIndications)
    {
        m_pkIndications->SetBillboardSystem(m_pkIconSprites.get());
    }
    LoadObjectIcons();
}

void GraphicSystemImpl::BuildIconPages(SpriteRepository& atlas)
{
    const WString unlit = ShaderNameOf(EShader(36));
    uint16_t icons = 0;
    if (DefineSet(atlas, 0, unlit, kIconCellSize, kIconPageSize, icons))
    {
        atlas.AddFolder(icons, WString(kIconFolder));
        atlas.BuildSet(icons);
    }
    uint16_t rays = 0;
    if (DefineSet(atlas, 0, unlit, kIconCellSize, kIconPageSize, rays))
    {
        if (m_pkIndications)
        {
            std::vector<LightRaySettings*> lightRays;
            m_pkIndications->CollectLightRays(lightRays);
            for (const LightRaySettings* ray : lightRays)
            {
                atlas.AddGraphicDataSprite(rays, ray->texture,
                                           m_pkIndications->GetIndicationCast());
            }
        }
        atlas.AddGraphicDataSprite(rays, u"lightray", u"environment");
        atlas.BuildSet(rays);
    }
}

void GraphicSystemImpl::BuildBillboardPages(SpriteRepository& atlas)
{
    const WString lit = ShaderNameOf(SHADER_BILLBOARD);
    // The indication objects drawn as sprites, on large pages whose cells take
    // the size of the first image.
    std::vector<const IndicationObjectSettings*> sprites;
    if (m_pkIndications)
    {
        m_pkIndications->CollectSpriteObjects(sprites);
    }
    uint32_t cell = 0;
    for (auto it = sprites.begin(); it != sprites.end() && cell == 0; ++it)
    {
        cell = SpriteRepository::GetGraphicDataWidth((*it)->recordName, (*it)->folder);
    }
    uint16_t resources = 0;
    if (cell && DefineSet(atlas, 0, lit, cell, kResourcePageSize, resources))
    {
        for (const IndicationObjectSettings* sprite : sprites)
        {
            atlas.AddGraphicDataSprite(resources, sprite->recordName, sprite->folder);
        }
        atlas.BuildSet(resources);
    }
    // Pictures of the models that stand in for distant objects, drawn with
    // the second draw group.
    uint16_t objects = 0;
    if (DefineSet(atlas, 1, lit, kIconCellSize, kIconPageSize, objects))
    {
        // The objects drawn for the pictures are gone again afterwards; their
        // ids are handed out anew, so that the park's objects get the same ids
        // whether the atlas was built at this start or loaded.
        const uint32_t ids = GameObjectManager::GetIdCounter();
        for (const char16_t* category : {u"animaldevice", u"deco", u"special", u"service"})
        {
            atlas.AddFolder(objects, GetGuiRelation(category));
        }
        atlas.BuildSet(objects);
        GameObjectManager::SetIdCounter(ids);
    }
}

bool GraphicSystemImpl::LoadObjectIcons()
{
    m_kIconIndices.assign(IconCategoryCount, 0);
    if (!m_pkIconSprites)
    {
        return true;
    }
    for (uint32_t category = 0; category < IconCategoryCount; ++category)
    {
        const std::u16string_view name = GetStatusIconName(static_cast<int32_t>(category));
        if (name.empty())
        {
            continue;
        }
        const uint16_t index = m_pkIconSprites->RegisterSprite(WString(name), WString(kIconFolder));
        m_kIconIndices[category] = index == BillboardSystem::kNoSprite ? 0 : index;
    }
    return true;
}

bool GraphicSystemImpl::IconIndexOf(int32_t category, uint16_t customIcon, uint16_t& index) const
{
    if (category == kCustomIconCategory)
    {
        index = customIcon;
        return true;
    }
    // Categories without an icon of their own (0, 10 and anything unknown)
    // draw nothing.
    if (category <= 0 || static_cast<uint32_t>(category) >= m_kIconIndices.size())
    {
        return false;
    }
    index = m_kIconIndices[category];
    return true;
}

void GraphicSystemImpl::DrawObjectIcon(const DrawRecord& record, const NiPoint3& position)
{
    if (!(GRAPHICSETTINGS().options & kFeatureIcons) || record.iconCategory == 0 ||
        !m_pkIconSprites || !record.graphic)
    {
        return;
    }
    const float distance = record.graphic->GetCameraDistance();
    const float fade = FadeOver(record.graphic->GetHideDistance(), 0.2f, distance);
    uint16_t index = 0;
    if (fade <= 0.0f || !IconIndexOf(record.iconCategory, record.customIcon, index))
    {
        return;
    }
    const float size = IconSize(distance);
    uint16_t quad = BillboardSystem::kNoSprite;
    m_pkIconSprites->AddOrientedBillboard(position, index, size, size, position,
                                          NiColorA(1.0f, 1.0f, 1.0f, fade), false, &quad);
    if (record.object)
    {
        record.object->pickIndex = quad;
    }
}
