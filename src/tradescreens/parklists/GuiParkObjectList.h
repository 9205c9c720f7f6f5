#pragma once
// What the animal, facility, plant and visitor lists share beyond the object
// list: they are exclusive panels of the front menu (opening one closes the
// others, closing one switches its toggle off), a pressed row also selects
// its object in the park, and selling asks first and is refused while the
// level forbids disposal.

#include "panels/objectlist/GuiObjectList.h"
#include "panels/objectlist/ObjectListSortButtons.h"

class GuiParkObjectList : public GuiObjectList
{
public:
    explicit GuiParkObjectList(std::u16string_view layerName);
    ~GuiParkObjectList() override;

    void OnShow() override;
    void OnHide() override;

    bool IsSameKindFilterOn() const { return m_sameKind; }
    gui::Radiobutton* GetSameKindButton() const { return m_sameKindButton; }
    const ObjectListSortButtons& GetSortButtons() const { return sortButtons; }

protected:
    // Joins the front menu's exclusive panels.
    void RegisterPanel();
    // Selects the row's object in the park when the row was pressed.
    static void SelectInPark(const GuiObjectListEntry& row, bool withoutFocus);
    // Shows the disposal-disabled box and answers true when the level forbids selling.
    static bool DisposalRefused();
    // A yes/no box of the keys; true on yes.
    static bool Confirm(std::u16string_view caption, std::u16string_view text);
    // The ids of the rows whose object carries this KIND, in row order.
    std::vector<uint32_t> RowsOfKind(const String& kind) const;
    // The "selected" toggle of the lists that narrow to the selected object's kind.
    bool CreateSameKindButton();
    // With that filter on and both carrying a KIND, the kinds must match; otherwise the object
    // must be active.
    bool SameKindOrActive(const GameObject& object, const GameObjectPtr& selected) const;

    ObjectListSortButtons sortButtons;

private:
    void SameKindChanged();

    gui::RadioGroup m_sameKindGroup;
    gui::Radiobutton* m_sameKindButton = nullptr;
    bool m_sameKind = false;
};

// The selected object's KIND; empty when it has none or is gone.
String KindOf(const GameObjectPtr& object);
// Whether both carry a KIND and the two are equal; true unless both carry one.
bool SameKindOrUnknown(const GameObjectPtr& object, const GameObjectPtr& selected);
