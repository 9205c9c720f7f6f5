#pragma once
// The information panel of the object, staff member, visitor, animal, plant or
// ground cell selected in the park. While shown it refreshes itself once a
// second, hiding itself once its object is gone, and drives the fee control
// four times a second.

#include "app/events/ShownTimer.h"
#include "game/input/ObjectInfoLink.h"
#include "tradescreens/objectinfo/GuiBaseObjectInfo.h"

struct EventData;

class GuiObjectInfo final : public GuiBaseObjectInfo, public ObjectInfoLink
{
public:
    static constexpr char kUpdateCallback[] = "GuiObjectInfo::OnUpdateObjectinfoEvent";
    static constexpr char kFeeCallback[] = "GuiBaseObjectInfo::UpdateFee";

    GuiObjectInfo();
    ~GuiObjectInfo() override;

    void OnShow() override;
    void OnHide() override;
    bool Update(bool refreshOnly) override;

    void Refresh() override { GuiBaseObjectInfo::Refresh(); }
    uint32_t GetFocusedObjectId() const override { return GuiBaseObjectInfo::GetFocusedObjectId(); }
    void SetFocusedObjectId(uint32_t id) override { GuiBaseObjectInfo::SetFocusedObjectId(id); }
    int32_t GetGroundCell() const override { return GuiBaseObjectInfo::GetGroundCell(); }
    void SetGroundCell(int32_t cell) override { GuiBaseObjectInfo::SetGroundCell(cell); }
    bool IsShown() const override { return GuiBaseObjectInfo::IsShown(); }
    void Hide() override { GuiBaseObjectInfo::Hide(); }

private:
    bool OnUpdateObjectinfoEvent(const EventData& event);
    bool OnUpdateFeeEvent(const EventData& event);

    ShownTimer m_update{kUpdateCallback};
    ShownTimer m_feeUpdate{kFeeCallback};
};
