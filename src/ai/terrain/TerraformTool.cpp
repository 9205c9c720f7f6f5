/*
 * Turns a tool name into a configured brush. Select finds the kind in a fixed table, sets that
 * kind's built-in defaults and then lets the tool's data record override them, so the record must
 * be read last. A name outside the table is taken as a ground surface to paint.
 */
#include "ai/terrain/TerraformTool.h"

#include "ai/terrain/GroundSurfaceQueries.h"
#include "objects/Config.h"

#include <array>

namespace {
// The lowest surface index a ground tool may paint.
constexpr uint32_t kFirstPaintableSurface = 4;

struct NamedKind
{
    std::u16string_view name;
    int32_t kind;
    // Can differ from the name: smooth is a kind of its own but carries the record name relax.
    std::u16string_view record;
};

// Tested in this order; the first match wins.
constexpr std::array<NamedKind, 16> kKinds = {{
    {u"raise", TerraformTool::kRaise, u"raise"},
    {u"lower", TerraformTool::kLower, u"lower"},
    {u"relax", TerraformTool::kRelax, u"relax"},
    {u"plateau", TerraformTool::kPlateau, u"plateau"},
    {u"plateaustepup", TerraformTool::kPlateauStepUp, u"plateaustepup"},
    {u"plateaustepdown", TerraformTool::kPlateauStepDown, u"plateaustepdown"},
    {u"random", TerraformTool::kRandom, u"random"},
    {u"bulldozertool", TerraformTool::kBulldozer, u"bulldozer"},
    {u"setextarea", TerraformTool::kSetExteriorArea, u"setextarea"},
    {u"setintarea", TerraformTool::kSetInteriorArea, u"setintarea"},
    {u"watertool", TerraformTool::kWater, u"watertool"},
    {u"watertoolcstm", TerraformTool::kWaterCustom, u"watertool"},
    {u"plateautoolcstm", TerraformTool::kPlateauCustom, u"plateau"},
    {u"smooth", TerraformTool::kSmooth, u"relax"},
    {u"plateaustepupplane", TerraformTool::kPlateauStepUpPlane, u"plateaustepupplane"},
    {u"plateaustepdownplane", TerraformTool::kPlateauStepDownPlane, u"plateaustepdownplane"},
}};
} // namespace

// Clamps to the last entry first and to the lowest paintable surface second, so the lower limit
// wins. With 10 surfaces, index 12 becomes 9, and index 0, the answer for an unknown name, becomes
// 4.
void TerraformTool::SetGroundSurface(uint32_t index, uint32_t surfaceCount)
{
    // With an empty table there is no last entry to fall back to; the lowest
    // paintable surface is taken instead of an index wrapped round to 4294967295.
    if (surfaceCount > 0 && index >= surfaceCount)
    {
        index = surfaceCount - 1;
    }
    if (index < kFirstPaintableSurface)
    {
        index = kFirstPaintableSurface;
    }
    surfaceIndex = static_cast<int32_t>(index);
    kind = kGroundSurface;
}

bool TerraformTool::Select(const WString& name, const GroundSurfaceQueries* surfaces)
{
    // Both extents restart at twice the base size, 200 for the initial 100, whatever brush was set
    // before.
    extentX = extentY = 2.0f * baseSize;
    toolName = name;
    kind = kGroundSurface;
    recordName = u"raise";
    for (const NamedKind& entry : kKinds)
    {
        if (std::u16string_view(name) == entry.name)
        {
            kind = entry.kind;
            recordName = WString(entry.record);
            break;
        }
    }
    // Kinds without a case here, and values a case does not set, keep what the tool held before.
    switch (kind)
    {
    case kRaise:
    case kLower:
        strength = 500.0f;
        break;
    case kRelax:
        relaxation = 100.0f;
        break;
    case kRandom:
        strength = 400.0f;
        break;
    case kWaterCustom:
    case kPlateauCustom:
        defaultHeight = 100.0f;
        break;
    case kSmooth:
        relaxation = 2.0f;
        break;
    case kGroundSurface:
        // Without a surface manager both arguments are 0, which selects surface 4.
        SetGroundSurface(surfaces ? surfaces->FindSurfaceIndex(name) : 0,
                         surfaces ? surfaces->GetSurfaceCount() : 0);
        break;
    case kBulldozer:
        // The bulldozer succeeds without a data record, so its price and radius stay as they were.
        return true;
    default:
        break;
    }
    const WString folder = (kind == kGroundSurface || kind == kGround) ? u"ground" : u"terraform";
    // The record is looked up under the tool's own name, not under recordName.
    Config config(name, folder);
    if (!config.GetObject())
    {
        return false;
    }
    bool found = false;
    // Each variable is asked for before it is read, so a record without a price leaves the current
    // price alone instead of setting it to 0.
    if (config.HasVariable<int32_t>("price"))
    {
        price = config.Get<int32_t>("price", found, 0);
    }
    if (config.HasVariable<float>("maxradius"))
    {
        // One radius limits both axes.
        maxRadiusX = maxRadiusY = config.Get<float>("maxradius", found, 1000.0f);
    }
    if (config.HasVariable<float>("defaultheight"))
    {
        defaultHeight = config.Get<float>("defaultheight", found, defaultHeight);
    }
    if (config.HasVariable<float>("relaxation"))
    {
        relaxation = config.Get<float>("relaxation", found, relaxation);
    }
    return true;
}
