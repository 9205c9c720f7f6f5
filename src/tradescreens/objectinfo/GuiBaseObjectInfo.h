#pragma once
// The common base of the two object information panels on the layer
// "objectinfo": the selection's panel and the trade-shop panel. It keeps the
// layer's widgets, resolves the displayed object (an override, an id, a staff
// home's first staff member, a ground cell or a given object), builds the
// object's page tabs, switches the body between free text and the two- and
// three-column tables, fills the header, and handles closing, renaming and
// the fee control. What a page shows is the subclasses' business.

#include "gui/WidgetsFwd.h"
#include "objects/GameObjectPtr.h"
#include "screens/GuiAppContainer.h"
#include "tradescreens/objectinfo/ObjectInfoRow.h"

#include "gui/widgets/Radiobutton.h"

#include <array>
#include <cstdint>
#include <vector>

namespace gui {
class SpinControlUpdateFee;
} // namespace gui

class GuiBaseObjectInfo : public GuiAppContainer
{
public:
    using GuiAppContainer::Update;
    static constexpr int32_t kLayoutFreeText = 0;
    static constexpr int32_t kLayoutTwoColumns = 1;
    static constexpr int32_t kLayoutThreeColumns = 2;

    explicit GuiBaseObjectInfo(int32_t kind);
    ~GuiBaseObjectInfo() override;

    void Show() override;
    void Hide() override;
    // Builds the widgets once the layer is loaded; false, leaving the panel unusable, on the
    // first missing widget or a malformed row table.
    bool Init() override { return CreateWidgets(); }
    virtual bool CreateWidgets();
    void OnShow() override;
    void OnHide() override;
    virtual bool CanRename() const { return true; }
    // Refreshes the panel for its object; false when there is nothing to show.
    virtual bool Update(bool refreshOnly) = 0;

    // Re-evaluates the displayed object and its pages after a selection change.
    void Refresh();
    // The override object, else the object of the id, a staff home's first staff member, the
    // ground cell's object or the given object; null when none.
    GameObjectPtr GetDisplayedObject(bool& isGroundCell);
    void BuildPageList(const GameObject& object, bool isGroundCell);
    void SelectPage(int32_t page, bool updateNow);
    int32_t ChoosePage() const;
    void ShowPageTabs();
    void SetLayout(int32_t layout);
    bool SetTextRow(size_t index, const WString& label, const WString& value);
    void SetBarRow(size_t index, const WString& label, float value, bool warn);
    void SetColumnRow(size_t index, const WString& first, const WString& second,
                      const WString& third);
    // The rows of a page through the setters above, numbered from 0.
    void ApplyRows(const ObjectInfoRows& rows);
    // One word-wrapped text filling the list, its scroll position kept.
    void ShowFreeText(const WString& text);
    void ResetWidgets();
    // The fee control and its label for an object with a FEE, hidden for any other.
    void ShowFeeRow(const GameObjectPtr& object);
    // Gives every object of the shown one's record its fee.
    void OnEqualizePrices();
    // The shown glossary and help screen follow the displayed object.
    static void TellGlossary(const GameObjectPtr& object);
    static void TellHelpScreen(const GameObjectPtr& object);
    // Fills the header; the displayed object, or null when there is nothing to show.
    GameObjectPtr UpdateHeader();
    // The header filled and the page the object asks for selected, that page in the argument;
    // the displayed object, or null when there is nothing to show.
    GameObjectPtr UpdateHeaderAndPage(int32_t& page);
    // The fee tick: applies the fee control's armed step to the displayed object.
    bool UpdateFee();
    // Names the focused object, as an accepted rename dialog does; a developer keyword of the
    // game's developer flag first runs the developer quest load, in developer mode only.
    void ApplyRename(const WString& name);

    int32_t GetKind() const { return m_kind; }
    uint32_t GetMode() const { return m_mode; }
    void SetMode(uint32_t mode) { m_mode = mode; }
    uint32_t GetFocusedObjectId() const { return m_focusedId; }
    void SetFocusedObjectId(uint32_t id) { m_focusedId = id; }
    int32_t GetGroundCell() const { return m_groundCell; }
    void SetGroundCell(int32_t cell) { m_groundCell = cell; }
    void SetShownObject(GameObjectPtr object) { m_shownObject = std::move(object); }
    void SetOverrideObject(GameObjectPtr object) { m_overrideObject = std::move(object); }
    int32_t GetRequestedPage() const { return m_requestedPage; }
    int32_t GetLayout() const { return m_layout; }
    const std::vector<int32_t>& GetPages() const { return m_pages; }
    gui::Radiobutton* GetTab(int32_t page) const;
    gui::Component* GetAnchor() const { return m_anchor; }
    gui::Component* GetSetPosition() const { return m_setPosition; }
    // The panel's frame, "objectinfoback": the part of the layer a player sees.
    gui::Picture* GetFrame() const { return m_backgrounds[0]; }
    gui::Button* GetRenameButton() const { return m_rename; }
    gui::Text* GetObjectNameText() const { return m_objectName; }
    gui::Text* GetFeeValueText() const { return m_feeValue; }
    gui::Button* GetEqualizePricesButton() const { return m_equalizePrices; }
    gui::Text* GetFeeLabelText() const { return m_feeText; }
    gui::SpinControlUpdateFee* GetFeeControl() const { return m_fee; }
    gui::LifeBar* GetSatisfactionBar() const { return m_satisfactionBar; }
    gui::LifeBar* GetAttractivenessBar() const { return m_attractivenessBar; }
    gui::ScrollableContainer* GetList() const { return m_list; }
    gui::Text* GetFreeText() const { return m_freeText; }

    // The widgets of one row of the two-column table.
    struct TextRow
    {
        gui::Text* label = nullptr;
        gui::Text* value = nullptr;
        gui::LifeBar* bar = nullptr;
        gui::Picture* barBack = nullptr;
    };
    const std::vector<TextRow>& GetTextRows() const { return m_textRows; }
    const std::vector<std::array<gui::Text*, 3>>& GetColumnRows() const { return m_columnRows; }

protected:
    uint32_t m_tradeShopObjectId = 0;

private:
    void OnTabClicked(gui::Component* tab);
    void OnRename();
    bool CreateTabs();
    bool CreateTwoColumnRows();
    bool CreateColumnRows();
    void ShowHeaderBar(gui::LifeBar* bar, gui::Text* label, float value, float second,
                       const WString& text);
    void ShowIfText(gui::Text* value, gui::Text* label, const WString& valueText,
                    const WString& labelText);
    void ClearFreeText();

    int32_t m_requestedPage = 0;
    int32_t m_currentPage = 0;
    std::vector<int32_t> m_pages;
    gui::Button* m_close = nullptr;
    gui::Button* m_rename = nullptr;
    gui::Button* m_equalizePrices = nullptr;
    gui::SpinControlUpdateFee* m_fee = nullptr;
    gui::LifeBar* m_satisfactionBar = nullptr;
    gui::LifeBar* m_attractivenessBar = nullptr;
    gui::Text* m_attractiveness = nullptr;
    gui::Text* m_salesValue = nullptr;
    gui::Text* m_sales = nullptr;
    gui::Text* m_maintenanceValue = nullptr;
    gui::Text* m_maintenance = nullptr;
    gui::Text* m_objectName = nullptr;
    gui::Text* m_feeValue = nullptr;
    gui::Text* m_feeText = nullptr;
    gui::Text* m_satisfaction = nullptr;
    gui::Component* m_mostUrgentNeedEntry = nullptr;
    gui::RadioGroup m_tabGroup;
    std::array<gui::Radiobutton*, 15> m_tabByPage{};
    // Backgrounds and three-column headers by mode; the layer gives only the first of each.
    std::array<gui::Picture*, 5> m_backgrounds{};
    std::array<gui::Picture*, 5> m_columnHeaders{};
    gui::Component* m_setPosition = nullptr;
    gui::Component* m_anchor = nullptr;
    gui::ScrollableContainer* m_list = nullptr;
    gui::Text* m_freeText = nullptr;
    std::vector<TextRow> m_textRows;
    std::vector<std::array<gui::Text*, 3>> m_columnRows;
    bool m_updating = false;
    int32_t m_layout = kLayoutFreeText;
    float m_warningThreshold = 0.5f;
    uint32_t m_mode = 1;
    uint32_t m_focusedId = 0;
    int32_t m_groundCell = -1;
    int32_t m_kind;
    GameObjectPtr m_shownObject;
    GameObjectPtr m_overrideObject;
};
