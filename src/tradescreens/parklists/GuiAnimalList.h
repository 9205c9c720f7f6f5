#pragma once
// The park's animals, one row each, sorted by name, satisfaction, sale value
// or attractiveness, filtered to males, females, young animals or the
// selected animal's kind. The selected animal can be renamed and sold, or
// every listed animal of its kind sold at once.

#include "panels/GuiAnimalListLink.h"
#include "tradescreens/parklists/GuiParkObjectList.h"

#include <array>

class GuiAnimalList final : public GuiParkObjectList, public GuiAnimalListLink
{
public:
    enum Filter : int32_t
    {
        kMales = 0,
        kFemales = 1,
        kYoung = 2,
        kSameKind = 3,
        kAll = 4,
    };

    GuiAnimalList();
    ~GuiAnimalList() override;

    void OnEntryDoubleClicked(GuiObjectListEntry* row) override;

    uint32_t GetSelectedAnimalId() const override { return GetSelectedId(); }
    void HideList() override { Hide(); }

    // Selects the animal the user picked in the park, loading the list and its rows first.
    void SelectPickedAnimal(uint32_t id);
    void SellSelected();
    void SellAll();
    // Asks for the selected animal's new name.
    void Rename();
    // Names the animal; the row shows it at its next update.
    static void ApplyRename(uint32_t id, const WString& name);

    Filter GetFilter() const { return m_filter; }
    gui::Button* GetRenameButton() const { return m_rename; }
    gui::Button* GetSellButton() const { return m_sell; }
    gui::Button* GetSellAllButton() const { return m_sellAll; }
    gui::Radiobutton* GetFilterButton(Filter filter) const;

protected:
    // The filter buttons.
    bool BuildOwnWidgets() override;
    bool AcceptObject(const GameObjectPtr& object, const GameObjectPtr& selected) override;

private:
    void FilterChanged();

    Filter m_filter = kAll;
    gui::Button* m_rename = nullptr;
    gui::Button* m_sell = nullptr;
    gui::Button* m_sellAll = nullptr;
    gui::RadioGroup m_filterGroup;
    // In filter order: male, female, baby, selected.
    std::array<gui::Radiobutton*, 4> m_filterButtons{};
};

GuiAnimalList& GUIANIMALLIST();
