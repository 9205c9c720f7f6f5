#include "game/ScriptGameValues.h"

#include "ai/AISystemImpl.h"
#include "ai/CDateImpl.h"
#include "ai/controllers/AIController.h"
#include "ai/terrain/TerrainImpl.h"
#include "app/Application.h"
#include "economy/EcoSimImpl.h"
#include "economy/Statistic.h"
#include "engine/main/scene/NiCamera.h"
#include "game/DirectCameraControllerImpl.h"
#include "game/WorldDigest.h"
#include "graphics/CFocusSystemImpl.h"
#include "graphics/CameraSystem.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace {
constexpr std::string_view kObjectsPrefix = "objects:";
constexpr std::string_view kPlacedPrefix = "placed:";
constexpr std::string_view kControllerPrefix = "controller:";

template <typename T> std::string NumberText(T number)
{
    char text[64];
    const auto [end, error] = std::to_chars(text, text + sizeof(text), number);
    return error == std::errc() ? std::string(text, end) : std::string();
}

bool SameFolder(std::u16string_view folder, std::string_view name)
{
    return std::equal(folder.begin(), folder.end(), name.begin(), name.end(),
                      [](char16_t a, char b) {
                          const auto lower = [](char16_t c) {
                              return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
                          };
                          return lower(a) == lower(static_cast<unsigned char>(b));
                      });
}
} // namespace

bool ScriptGameValues::GroundToWindow(float x, float y, int32_t& windowX, int32_t& windowY) const
{
    const NiCamera* camera = CAMERASYSTEM().GetCurrentCamera();
    const Application* application = GetApplication();
    float portX = 0.0f;
    float portY = 0.0f;
    if (!camera || !application ||
        !camera->WorldPtToScreenPt(NiPoint3(x, y, TERRAIN().GetHeight(x, y, false)), portX, portY))
    {
        return false;
    }
    // The port runs from 0 to 1, its y upwards; window pixels run downwards.
    windowX =
        static_cast<int32_t>(std::lround(portX * static_cast<float>(application->GetWidth())));
    windowY = static_cast<int32_t>(
        std::lround((1.0f - portY) * static_cast<float>(application->GetHeight())));
    return true;
}

bool ScriptGameValues::ReadValue(std::string_view name, std::string& value) const
{
    if (name == "money")
    {
        value = NumberText(ECOSIM().GetDeposit());
    }
    else if (name == "date")
    {
        const CDateImpl& date = GLOBALDATE();
        value = NumberText((date.year - 1) * CDateImpl::kDaysPerYear +
                           (date.month - 1) * CDateImpl::kDaysPerMonth + date.day);
    }
    else if (name == "visitors")
    {
        value = NumberText(STATISTIC().GetVisitorCount());
    }
    else if (name == "selected")
    {
        const std::vector<uint32_t> focused = FOCUSSYSTEM().GetFocusedIds();
        value = NumberText(focused.empty() ? 0u : focused.front());
    }
    else if (name == "digest")
    {
        value = std::string(WorldDigest::Compute());
    }
    else if (name == "objectsdigest")
    {
        value = std::string(WorldDigest::ComputeObjects());
    }
    else if (name.starts_with(kObjectsPrefix))
    {
        value = CountObjects(name.substr(kObjectsPrefix.size()), false);
    }
    else if (name.starts_with(kPlacedPrefix))
    {
        value = CountObjects(name.substr(kPlacedPrefix.size()), true);
    }
    else if (name == "controllers.unstepped")
    {
        value = UnsteppedControllers();
    }
    else if (name.starts_with(kControllerPrefix))
    {
        const AIController* controller =
            AISYSTEM().GetController(name.substr(kControllerPrefix.size()));
        if (!controller)
        {
            return false;
        }
        value = NumberText(controller->detailedProfile.updateCount);
    }
    else
    {
        return ReadCameraValue(name, value);
    }
    return true;
}

std::string ScriptGameValues::CountObjects(std::string_view folder, bool activeOnly)
{
    const auto& objects = GAMEOBJECTMANAGER().GetObjects();
    return NumberText(
        std::count_if(objects.begin(), objects.end(), [folder, activeOnly](const auto& entry) {
            return entry.second && SameFolder(entry.second->folderName, folder) &&
                   (!activeOnly || entry.second->GetFlag(ACTIVE));
        }));
}

std::string ScriptGameValues::UnsteppedControllers()
{
    std::string names;
    AISYSTEM().ForEachController([&names](std::string_view name, const AIController& controller) {
        if (controller.GetObjectCount() > 0 && controller.detailedProfile.updateCount == 0)
        {
            names += names.empty() ? "" : ",";
            names += name;
        }
    });
    return names.empty() ? "none" : names;
}

bool ScriptGameValues::ReadCameraValue(std::string_view name, std::string& value)
{
    if (name == "camera.flying")
    {
        value = DIRECTCAMERACONTROLLER().IsFlying() ? "1" : "0";
        return true;
    }
    const GameObjectPtr camera = GAMEOBJECTMANAGER().FindObject(CAMERASYSTEM().GetMaster());
    const struct
    {
        std::string_view name;
        HashKey key;
        // The component of a point variable; -1 for a float variable.
        int component;
        float sign;
    } kValues[] = {
        {"camera.x", TRANSLATION, 0, 1.0f}, {"camera.y", TRANSLATION, 1, 1.0f},
        {"camera.z", TRANSLATION, 2, 1.0f}, {"camera.heading", ROTATION, 2, 1.0f},
        {"camera.pitch", PITCH, -1, 1.0f},  {"camera.distance", OFFSET, 0, -1.0f},
    };
    for (const auto& entry : kValues)
    {
        if (entry.name != name)
        {
            continue;
        }
        float number = 0.0f;
        if (camera && entry.component >= 0)
        {
            const NiPoint3* point = camera->FindVariableQuiet<NiPoint3>(entry.key);
            number = point ? (entry.component == 0   ? point->x
                              : entry.component == 1 ? point->y
                                                     : point->z)
                           : 0.0f;
        }
        else if (camera)
        {
            const float* variable = camera->FindVariableQuiet<float>(entry.key);
            number = variable ? *variable : 0.0f;
        }
        value = NumberText(entry.sign * number);
        return true;
    }
    return false;
}
