/*
 * Drives a property's controllers, reads the block that old property files begin with, and owns
 * the table of default instances, one slot per type code.
 */
#include "engine/main/properties/NiProperty.h"

#include "engine/main/object/NiTimeController.h"
#include "engine/main/stream/NiSceneStream.h"

NI_IMPLEMENT_CLASS(NiProperty, NiObjectNET);

namespace {
NiPropertyPtr g_aspDefaults[NiProperty::MAX_TYPES];
} // namespace

void NiProperty::Update(float time)
{
    for (NiTimeController* walk = GetControllers(); walk; walk = walk->GetNext())
    {
        walk->Update(time);
    }
}

void NiProperty::LoadBinary(NiSceneStream& stream)
{
    NiObjectNET::LoadBinary(stream);
    // Older files keep the flags here, ahead of the derived class's data. They are parked on the
    // stream, where the legacy flag fields pick them up afterwards.
    if (stream.GetFileVersion() < NiSceneStream::GetVersion(10, 0, 1, 2))
    {
        stream.SetLegacyPropertyFlags(stream.ReadU16());
    }
}

NiProperty* NiProperty::GetDefaultProperty(uint32_t type)
{
    return type < MAX_TYPES ? g_aspDefaults[type].Get() : nullptr;
}

void NiProperty::SetDefaultProperty(uint32_t type, NiProperty* property)
{
    if (type < MAX_TYPES)
    {
        g_aspDefaults[type] = property;
    }
}

void NiProperty::ReleaseDefaultProperties()
{
    // Clearing a slot drops the table's reference; an instance still held elsewhere lives on.
    for (auto& slot : g_aspDefaults)
    {
        slot = nullptr;
    }
}
