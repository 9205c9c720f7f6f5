#pragma once
// The one list behind the animal, facility, plant, staff and visitor lists,
// given what makes each its own (ParkListShape): its layer, the objects it
// scans, its row class, its buttons, its sort buttons and whether it narrows
// to the selected object's kind. Beyond the object list, the park lists are
// exclusive panels of the front menu (opening one closes the others, closing
// one switches its toggle off), a pressed row also selects its object in the
// park, and selling asks first and is refused while the level forbids
// disposal.

#include "gui/Component.h"
#include "panels/objectlist/GuiObjectList.h"
#include "panels/objectlist/ObjectListSortButtons.h"

#include <string_view>
#include <vector>

// One button of a park list, bound by name from the layer into its slot.
struct ParkListButton
{
    enum class Enabled
    {
        OnSelection, // while a row is selected
        Always,
        WhenRows, // while the list shows any row
    };

    std::u16string_view name;
    gui::Button** slot;
    gui::Handler press;
    Enabled when = Enabled::OnSelection;
};

struct ParkListShape
{
    std::u16string_view layerName;
    // The flag of the objects the list scans.
    HashKey flag;
    // The layer each row is built from.
    std::u16string_view rowLayer;
    GuiObjectListEntry* (*makeRow)(std::u16string_view rowLayer, GuiObjectList* list);
    // Bound in this order; the list fails to build when any is missing.
    std::vector<ParkListButton> buttons;
    std::vector<ObjectListSortButtons::Choice> sorts;
    std::u16string_view firstSort;
    // The "selected" toggle that narrows the list to the selected object's kind.
    bool sameKindButton = false;
};

template <class Row>
GuiObjectListEntry* MakeParkListRow(std::u16string_view rowLayer, GuiObjectList* list)
{
    return new Row(rowLayer, list);
}

class GuiParkObjectList : public GuiObjectList
{
public:
    explicit GuiParkObjectList(ParkListShape shape);
    ~GuiParkObjectList() override;

    void OnShow() override;
    void OnHide() override;
    // A double click on a park list's row does nothing unless the list says otherwise.
    void OnEntryDoubleClicked(GuiObjectListEntry* /*row*/) override {}

    bool IsSameKindFilterOn() const { return m_sameKind; }
    gui::Radiobutton* GetSameKindButton() const { return m_sameKindButton; }
    const ObjectListSortButtons& GetSortButtons() const { return m_sortButtons; }

protected:
    // The list's own widgets, made after its buttons and before its sort buttons.
    virtual bool BuildOwnWidgets() { return true; }

    // Shows the disposal-disabled box and answers true when the level forbids selling.
    static bool DisposalRefused();
    // A yes/no box of the keys; true on yes.
    static bool Confirm(std::u16string_view caption, std::u16string_view text);
    // The ids of the rows whose object carries this KIND, in row order.
    std::vector<uint32_t> RowsOfKind(const String& kind) const;
    // With that filter on and both carrying a KIND, the kinds must match; otherwise the object
    // must be active.
    bool SameKindOrActive(const GameObject& object, const GameObjectPtr& selected) const;

private:
    bool BuildListWidgets() final;
    const GameObjectManager::ObjectMap& GetObjectCollection() const final;
    GuiObjectListEntry* CreateEntry() final;
    void OnEntrySelected(GuiObjectListEntry* row, bool withoutFocus) final;
    void OnEntryDeselected(GuiObjectListEntry* row) final;
    void AfterRefresh() final;

    bool BindButtons();
    void EnableButtons(ParkListButton::Enabled when, bool enabled);
    void SameKindChanged();

    ParkListShape m_shape;
    ObjectListSortButtons m_sortButtons;
    gui::RadioGroup m_sameKindGroup;
    gui::Radiobutton* m_sameKindButton = nullptr;
    bool m_sameKind = false;
};

// The selected object's KIND; empty when it has none or is gone.
String KindOf(const GameObjectPtr& object);
// Whether both carry a KIND and the two are equal; true unless both carry one.
bool SameKindOrUnknown(const GameObjectPtr& object, const GameObjectPtr& selected);
