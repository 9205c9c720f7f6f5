/*
 * Builds a tree of widgets from a text table in which each row describes one widget or a grid of
 * copies. LoadLayout picks the table file and the texture folders, and LoadLayoutTable opens the
 * table and feeds its rows in order to a LayoutReader. The reader must resolve its columns before
 * the first row, since an unresolved column reads as empty. Row order carries meaning: a parent is
 * looked up among the widgets that already exist, later rows lie in front, and neighbouring radio
 * button rows share a group. The reader also keeps a running widget count across rows, which caps
 * the size of a layout.
 */
#include "gui/ContainerLoad.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/DatabaseFile.h"
#include "core/files/FileExists.h"
#include "core/files/FileIndex.h"
#include "core/files/FolderRelations.h"
#include "gui/Container.h"
#include "gui/GuiKinds.h"
#include "gui/IGuiApplication.h"
#include "gui/Manager.h"
#include "gui/animation/Animation.h"
#include "gui/animation/ControllerSetColor.h"
#include "gui/animation/ControllerSirenColor.h"
#include "gui/widgets/Box.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Checkbox.h"
#include "gui/widgets/EditText.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Radiobutton.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Slider.h"
#include "gui/widgets/Text.h"
#include "gui/widgets/Window.h"

#include <array>
#include <charconv>
#include <optional>

namespace gui {
namespace {

constexpr char16_t kLoadSource[] = u"Source\\ContainerLoad";
// Marks a type cell whose row is repeated as a grid; ReadGrid cuts it off before the type is
// looked up.
constexpr std::u16string_view kVectorSuffix = u"_Vector";
constexpr int32_t kCaretBlinkTicks = 60;
constexpr int32_t kCaretFadeTicks = 50;

// What a row builds, after aliases are folded together. Skipped stands for a type name that is not
// in kTypeNames.
enum class RowType
{
    Container,
    ScrollableContainer,
    Window,
    Box,
    EditText,
    Slider,
    Text,
    ScrollBar,
    Picture,
    Button,
    Radiobutton,
    Checkbox,
    Skipped
};

struct TypeName
{
    std::u16string_view name;
    RowType type;
};

// Names are compared exactly, case included. Several names may share a type: Layer builds a
// Container, GraphicButton a Button and EditBox an EditText.
constexpr std::array kTypeNames{
    TypeName{u"Container", RowType::Container},
    TypeName{u"Layer", RowType::Container},
    TypeName{u"Window", RowType::Window},
    TypeName{u"Box", RowType::Box},
    TypeName{u"Checkbox", RowType::Checkbox},
    TypeName{u"Text", RowType::Text},
    TypeName{u"ScrollBar", RowType::ScrollBar},
    TypeName{u"Picture", RowType::Picture},
    TypeName{u"Button", RowType::Button},
    TypeName{u"GraphicButton", RowType::Button},
    TypeName{u"Radiobutton", RowType::Radiobutton},
    TypeName{u"ScrollableContainer", RowType::ScrollableContainer},
    TypeName{u"EditText", RowType::EditText},
    TypeName{u"EditBox", RowType::EditText},
    TypeName{u"Slider", RowType::Slider},
};

// An unknown or empty name gives Skipped, and LoadRow then drops the row without a message.
RowType TypeOf(std::u16string_view name)
{
    for (const TypeName& entry : kTypeNames)
    {
        if (entry.name == name)
        {
            return entry.type;
        }
    }
    return RowType::Skipped;
}

// The longest numeric prefix after leading blanks, as stream parsing reads it;
// an empty or non-numeric cell gives the fallback.
template <typename T> T ParseNumber(std::u16string_view cell, T fallback)
{
    String narrow;
    for (const char16_t c : cell)
    {
        // Characters beyond ASCII become '?', which ends the number. A bare cast would keep the
        // low byte, so that U+0131 would turn into the digit 1.
        narrow += c < 0x80 ? static_cast<char>(c) : '?';
    }
    size_t start = narrow.find_first_not_of(" \t");
    if (start == String::npos)
    {
        return fallback;
    }
    // from_chars accepts a minus sign but no plus sign, so a plus is stepped over here. A cell
    // holding just "+" leaves an empty range, which fails and gives the fallback.
    if (narrow[start] == '+')
    {
        ++start;
    }
    T value{};
    const char* end = narrow.data() + narrow.size();
    // Parsing stops at the first character that does not fit: "12px" gives 12, and "0.5" read as
    // an integer gives 0. A value too large for T reports an error and so gives the fallback.
    const auto result = std::from_chars(narrow.data() + start, end, value);
    return result.ec == std::errc() ? value : fallback;
}

// Two hexadecimal digits per byte of red, green, blue and alpha; opaque black to begin with.
NiColorA ParseRowColor(std::u16string_view cell)
{
    std::array<uint32_t, 4> bytes{0, 0, 0, 0xFF};
    // Digits past the eighth are ignored, and a shorter cell leaves the remaining bytes at their
    // start values: "FF8000" gives 255, 128, 0 and an alpha of 255.
    const size_t count = std::min<size_t>(cell.size(), 8);
    for (size_t i = 0; i < count; ++i)
    {
        char16_t c = cell[i];
        if (c >= u'A' && c <= u'Z')
        {
            c = static_cast<char16_t>(c - u'A' + u'a');
        }
        // A character that is not a hexadecimal digit counts as 0 and still takes up its place.
        uint32_t digit = 0;
        if (c >= u'0' && c <= u'9')
        {
            digit = c - u'0';
        }
        else if (c >= u'a' && c <= u'f')
        {
            digit = c - u'a' + 10;
        }
        uint32_t& byte = bytes[i / 2];
        // The first digit of a pair replaces the start value and the second adds to it. A lone
        // seventh digit therefore overwrites the opaque alpha: "FF80008" ends with an alpha of 8 *
        // 16 = 128.
        byte = i % 2 == 0 ? digit * 16 : byte + digit;
    }
    return NiColorA(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f);
}

// The part after the last backslash, cut before its last dot.
WString TextureBaseName(std::u16string_view cell)
{
    // The folder and extension in the cell do not bind the search: "icons\ok.bmp" becomes "ok",
    // and FindTextureFile then tries its own extensions in the layout's texture folders.
    const size_t slash = cell.rfind(u'\\');
    std::u16string_view name = slash == std::u16string_view::npos ? cell : cell.substr(slash + 1);
    const size_t dot = name.rfind(u'.');
    return WString(dot == std::u16string_view::npos ? name : name.substr(0, dot));
}

// A field with the text entry's text, black, of any number of lines, whose
// caret blinks while the field is selected and fades out when it is not.
EditText* CreateEditField(Container* parent, std::u16string_view name)
{
    auto* field = new EditText(parent);
    field->SetText(LANGUAGE().GetText(WString(name).c_str()));
    field->SetColor(0.0f, 0.0f, 0.0f, 1.0f, true);
    field->SetMaxLines(-1);
    const Manager* manager = Manager::Find();
    // Without a manager the caret is created with a null texture.
    field->CreateCaret(manager ? manager->GetFillTexture() : nullptr);
    Component* caret = field->GetCaret();
    // The test holds a plain pointer to the field, so the caret's controllers must not evaluate it
    // once the field is gone.
    const Condition::Test selected = [field] { return field->IsSelected(); };
    auto* blink = new ControllerSirenColor(caret);
    blink->anyTrue.push_back(selected);
    blink->colorsA.color = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    blink->colorsB.color = NiColorA(1.0f, 1.0f, 1.0f, 0.0f);
    blink->duration = kCaretBlinkTicks;
    auto* fade = new ControllerSetColor(caret);
    // The same test sits in anyTrue for the blink and in anyFalse for the fade, so the two
    // controllers take turns on the caret's colour instead of competing for it.
    fade->anyFalse.push_back(selected);
    fade->target.color = NiColorA(1.0f, 1.0f, 1.0f, 0.0f);
    fade->keepTarget = true;
    fade->keepStart = false;
    fade->duration = kCaretFadeTicks;
    return field;
}

// The loader's view of one table: column positions, and the widgets of the row being built.
class LayoutReader
{
public:
    LayoutReader(const DatabaseFile& table, std::u16string_view layer,
                 const WStringList& textureFolders, bool debug, bool report)
        : m_table(table), m_layer(layer), m_textureFolders(textureFolders), m_debug(debug),
          m_report(report)
    {
    }

    bool FindColumns();
    void LoadRow(Container* root, size_t row);

private:
    // The texture of one row, looked up once and shared by all copies in its grid.
    struct Texture
    {
        WString cell;
        WString baseName;
        // Filled even when found is false: it then holds the last candidate tried, the .png name
        // in the last folder, or is empty when there were no folders to search.
        WString path;
        bool found = false;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        float scaleX = 1.0f;
        float scaleY = 1.0f;
    };
    // The defaults describe a single widget, so a row without the vector suffix runs through the
    // same loops as a grid of 1 x 1.
    struct Grid
    {
        uint32_t countX = 1;
        uint32_t countY = 1;
        float uvStepX = 0.0f;
        float uvStepY = 0.0f;
        int32_t pixelStepX = 0;
        int32_t pixelStepY = 0;
        bool isVector = false;
    };

    std::optional<uint16_t> Column(std::u16string_view name) const;
    const WString& Cell(std::optional<uint16_t> column, size_t row) const;
    template <typename T> T Number(std::optional<uint16_t> column, size_t row, T fallback) const
    {
        // A missing column, a blank cell and an unreadable number all give the same fallback.
        return column ? ParseNumber<T>(Cell(column, row), fallback) : fallback;
    }
    int16_t PixelCell(std::optional<uint16_t> column, size_t row) const
    {
        // Read as 32 bits and kept as a signed 16-bit value, so the range is -32768 to 32767;
        // 40000 would come out as -25536.
        return static_cast<int16_t>(Number<int32_t>(column, row, 0));
    }
    uint16_t CountCell(std::optional<uint16_t> column, size_t row) const
    {
        // A blank cell or missing column means one copy, while 0 makes the row build nothing.
        // Keeping 16 bits also bounds the product of two counts: 65535 * 65535 is 4294836225,
        // which still fits in a uint32_t, so the limit check in ReadGrid cannot be passed by
        // overflow.
        return static_cast<uint16_t>(Number<int32_t>(column, row, 1));
    }

    Container* FindParent(Container* root, std::u16string_view name) const;
    Texture LookUpTexture(size_t row) const;
    bool ReadGrid(size_t row, WString& type, Grid& grid) const;
    Component* CreateWidget(RowType type, Container* parent, std::u16string_view name,
                            const Texture& texture, const NiColorA* color);
    Picture* CreatePicture(Container* parent, std::u16string_view name, const Texture& texture);
    Picture* CreateTexturePicture(const Texture& texture) const;
    void ApplyTexts(Component* widget, RowType type, std::u16string_view name) const;
    void Place(Component* widget, size_t row, const Grid& grid, uint32_t ix, uint32_t iy) const;

    // The table and the folder list are held by reference and must outlive the reader; the layer
    // name is a copy.
    const DatabaseFile& m_table;
    WString m_layer;
    const WStringList& m_textureFolders;
    bool m_debug;
    bool m_report;
    // The group of the latest run of radio button rows. The reader does not delete it, as its last
    // member does that.
    RadioGroup* m_radioGroup = nullptr;
    // Closed by CreateWidget when it builds another type. A row dropped before that point, such as
    // one of unknown type, leaves the run open.
    bool m_radioRunOpen = false;
    // Widgets accepted so far over all rows, copies included, measured against kMaxLayoutWidgets.
    uint32_t m_built = 0;

    // Positions found by FindColumns; an empty optional means that the table lacks the column.
    std::optional<uint16_t> m_type, m_parent, m_name, m_texture;
    std::optional<uint16_t> m_pixelPosX, m_pixelPosY, m_uvPosX, m_uvPosY;
    std::optional<uint16_t> m_pixelSizeX, m_pixelSizeY, m_uvSizeX, m_uvSizeY;
    std::optional<uint16_t> m_offsetX, m_offsetY, m_scaleX, m_scaleY;
    std::optional<uint16_t> m_vecNumX, m_vecNumY, m_vecUVX, m_vecUVY, m_vecPixelX, m_vecPixelY;
    std::optional<uint16_t> m_color;
};

std::optional<uint16_t> LayoutReader::Column(std::u16string_view name) const
{
    uint16_t index = 0;
    if (m_table.FindColumn(name, index))
    {
        return index;
    }
    return std::nullopt;
}

const WString& LayoutReader::Cell(std::optional<uint16_t> column, size_t row) const
{
    // Static because the function returns a reference, which must stay valid for a missing column
    // too.
    static const WString empty;
    return column ? m_table.GetCell(*column, row) : empty;
}

bool LayoutReader::FindColumns()
{
    m_type = Column(u"Type");
    m_parent = Column(u"Parent");
    m_name = Column(u"Name");
    m_texture = Column(u"Texture");
    m_pixelPosX = Column(u"PixelPosX");
    m_pixelPosY = Column(u"PixelPosY");
    m_uvPosX = Column(u"UVPosX");
    m_uvPosY = Column(u"UVPosY");
    m_pixelSizeX = Column(u"PixelSizeX");
    m_pixelSizeY = Column(u"PixelSizeY");
    m_uvSizeX = Column(u"UVSizeX");
    m_uvSizeY = Column(u"UVSizeY");
    // Offset and scale count only as pairs.
    m_offsetX = Column(u"TextureOffsetX");
    m_offsetY = Column(u"TextureOffsetY");
    // A lone offset or scale column is dropped, so both axes fall back together, to 0 for the
    // offset and 1 for the scale.
    if (!m_offsetX || !m_offsetY)
    {
        m_offsetX.reset();
        m_offsetY.reset();
    }
    m_scaleX = Column(u"TextureScaleX");
    m_scaleY = Column(u"TextureScaleY");
    if (!m_scaleX || !m_scaleY)
    {
        m_scaleX.reset();
        m_scaleY.reset();
    }
    m_vecNumX = Column(u"VecNumX");
    m_vecNumY = Column(u"VecNumY");
    m_vecUVX = Column(u"VecUVOffsetX");
    m_vecUVY = Column(u"VecUVOffsetY");
    m_vecPixelX = Column(u"VecPixelOffsetX");
    m_vecPixelY = Column(u"VecPixelOffsetY");
    m_color = Column(u"Color");
    // Each axis needs a pixel or a UV column for both position and size. Colour, offset, scale and
    // the grid columns are optional and read as their defaults.
    return m_type && m_parent && m_name && m_texture && (m_pixelPosX || m_uvPosX) &&
           (m_pixelPosY || m_uvPosY) && (m_pixelSizeX || m_uvSizeX) && (m_pixelSizeY || m_uvSizeY);
}

// Searches below the root by name, one kind at a time, so a Container wins over a Box of the same
// name. A parent must be listed before its children: a name that is not found yet puts the widget
// directly on the root.
Container* LayoutReader::FindParent(Container* root, std::u16string_view name) const
{
    for (const WidgetKind kind : {WidgetKind::Container, WidgetKind::Box, WidgetKind::Window,
                                  WidgetKind::ScrollableContainer})
    {
        if (Component* found = root->FindComponent(name, KindOf(kind), false, true))
        {
            // The cast relies on the kinds listed above belonging to classes derived from
            // Container; a kind added to the list must meet that too.
            return static_cast<Container*>(found);
        }
    }
    return root;
}

LayoutReader::Texture LayoutReader::LookUpTexture(size_t row) const
{
    Texture texture;
    texture.cell = Cell(m_texture, row);
    texture.baseName = TextureBaseName(texture.cell);
    // The first folder with a match wins, so the order built by CollectTextureFolders decides
    // which variant of a texture is used.
    for (const WString& folder : m_textureFolders)
    {
        if (FindTextureFile(folder, texture.path, texture.baseName))
        {
            texture.found = true;
            break;
        }
    }
    texture.offsetX = Number<float>(m_offsetX, row, 0.0f);
    texture.offsetY = Number<float>(m_offsetY, row, 0.0f);
    texture.scaleX = Number<float>(m_scaleX, row, 1.0f);
    texture.scaleY = Number<float>(m_scaleY, row, 1.0f);
    return texture;
}

// Strips the suffix from type in place, so "Picture_Vector" comes back as "Picture", and fills the
// grid. Returns false when the grid is too large, and the caller must then drop the row.
bool LayoutReader::ReadGrid(size_t row, WString& type, Grid& grid) const
{
    const size_t suffix = type.find(kVectorSuffix.data(), 0, kVectorSuffix.size());
    if (suffix == WString::npos)
    {
        return true;
    }
    type.resize(suffix);
    grid.isVector = true;
    grid.countX = CountCell(m_vecNumX, row);
    grid.countY = CountCell(m_vecNumY, row);
    grid.uvStepX = Number<float>(m_vecUVX, row, 0.0f);
    grid.uvStepY = Number<float>(m_vecUVY, row, 0.0f);
    grid.pixelStepX = PixelCell(m_vecPixelX, row);
    grid.pixelStepY = PixelCell(m_vecPixelY, row);
    if (grid.countX * grid.countY > kMaxLayoutCopies)
    {
        ERRORLOG()
            .At(kLoadSource, __LINE__)
            .Debug(u"Layout # asks for # x # copies of #; the row is skipped", m_layer,
                   ToWString(grid.countX), ToWString(grid.countY), Cell(m_name, row));
        return false;
    }
    return true;
}

void LayoutReader::LoadRow(Container* root, size_t row)
{
    Container* parent = FindParent(root, Cell(m_parent, row));
    std::optional<NiColorA> color;
    if (m_color)
    {
        color = ParseRowColor(Cell(m_color, row));
    }
    const Texture texture = LookUpTexture(row);
    WString typeName = Cell(m_type, row);
    Grid grid;
    if (!ReadGrid(row, typeName, grid))
    {
        return;
    }
    const RowType type = TypeOf(typeName);
    if (type == RowType::Skipped)
    {
        return;
    }
    const uint32_t copies = grid.countX * grid.countY;
    // A row is taken whole or not at all. A refused row is not counted, so a smaller one after it
    // may still fit.
    if (m_built + copies > kMaxLayoutWidgets)
    {
        ERRORLOG()
            .At(kLoadSource, __LINE__)
            .Debug(u"Layout # would hold more than # widgets; row # is skipped", m_layer,
                   ToWString(kMaxLayoutWidgets), Cell(m_name, row));
        return;
    }
    m_built += copies;
    const WString& baseName = Cell(m_name, row);
    for (uint32_t iy = 0; iy < grid.countY; ++iy)
    {
        // The column index runs fastest, so copies are created along each line of the grid before
        // the next line starts.
        for (uint32_t ix = 0; ix < grid.countX; ++ix)
        {
            WString name = baseName;
            // Copies need distinct names, as names serve for lookup and as text keys. A row "slot"
            // of 2 x 1 gives "slot_0_0" and "slot_1_0", while a grid of 1 x 1 keeps the plain
            // name.
            if (grid.countX * grid.countY > 1)
            {
                name += u"_" + ToWString(ix) + u"_" + ToWString(iy);
            }
            // Not null here, since the one type that yields null was filtered out above. The
            // colour is null without a Color column and takes effect on Text rows alone.
            Component* widget =
                CreateWidget(type, parent, name, texture, color ? &*color : nullptr);
            // Each row lies in front of the rows before it, whatever its type: a layout's
            // first rows are its backdrop, drawn first and never taking the mouse from the
            // widgets listed after them.
            parent->BringToFront(widget);
            widget->SetName(name);
            ApplyTexts(widget, type, name);
            Place(widget, row, grid, ix, iy);
            // Tests the suffix and not the number of copies, so a vector row of 1 x 1 is told its
            // grid position as well.
            if (grid.isVector)
            {
                widget->SetGrid(static_cast<int32_t>(grid.countX),
                                static_cast<int32_t>(grid.countY), static_cast<int32_t>(ix),
                                static_cast<int32_t>(iy));
            }
        }
    }
}

// Makes a picture without a parent, to be handed to a widget's SetPicture. An empty cell gives
// null, meaning no picture; a texture that was not found is not reported on this path.
Picture* LayoutReader::CreateTexturePicture(const Texture& texture) const
{
    if (texture.cell.empty())
    {
        return nullptr;
    }
    auto* picture = new Picture();
    picture->SetTexture(texture.path, texture.offsetX, texture.offsetY, texture.scaleX,
                        texture.scaleY);
    return picture;
}

Picture* LayoutReader::CreatePicture(Container* parent, std::u16string_view name,
                                     const Texture& texture)
{
    // Animation frames take precedence: all folders are searched for them before the still texture
    // is considered. The row's offset and scale are not applied to an animation.
    for (const WString& textureFolder : m_textureFolders)
    {
        WString folder;
        if (FindAnimationFolder(folder, texture.baseName, textureFolder))
        {
            auto* animation = new Animation();
            animation->SetParent(parent, true, true, true, true);
            animation->LoadFrames(folder, name);
            animation->playing = true;
            return animation;
        }
    }
    auto* picture = new Picture();
    picture->SetParent(parent, true, true, true, true);
    if (texture.found)
    {
        picture->SetTexture(texture.path, texture.offsetX, texture.offsetY, texture.scaleX,
                            texture.scaleY);
    }
    else if (m_report)
    {
        ERRORLOG()
            .At(kLoadSource, 851)
            .Debug(u"Could not find texture # for gui #", texture.cell, m_layer);
    }
    return picture;
}

Component* LayoutReader::CreateWidget(RowType type, Container* parent, std::u16string_view name,
                                      const Texture& texture, const NiColorA* color)
{
    // A run of radio buttons ends at any other widget. The rows Radiobutton, Radiobutton, Text,
    // Radiobutton thus give two groups, the first with two members. The parent plays no part in
    // this.
    if (type != RowType::Radiobutton)
    {
        m_radioRunOpen = false;
    }
    switch (type)
    {
    case RowType::Container:
        return new Container(KindOf(WidgetKind::Container), parent);
    case RowType::Window:
        // Rows make plain-kind windows; only the factory gives them the Window kind.
        return new Window(parent, KindOf(WidgetKind::Container));
    case RowType::Box: {
        auto* box = new Box(parent);
        box->SetPicture(CreateTexturePicture(texture));
        return box;
    }
    case RowType::ScrollableContainer:
        return new ScrollableContainer(parent);
    case RowType::EditText:
        return CreateEditField(parent, name);
    case RowType::Slider:
        return new Slider(parent);
    case RowType::Text: {
        auto* text = new Text();
        text->SetParent(parent, true, true, true, true);
        // The widget's name doubles as its text key, here and in ApplyTexts.
        text->SetText(LANGUAGE().GetText(WString(name).c_str()), true);
        if (color)
        {
            text->SetColor(color->r, color->g, color->b, color->a, true);
        }
        return text;
    }
    // Builds a plain Picture, with no search for animation frames and no message about a missing
    // texture.
    case RowType::ScrollBar: {
        auto* picture = new Picture();
        picture->SetParent(parent, true, true, true, true);
        picture->SetTexture(texture.path, texture.offsetX, texture.offsetY, texture.scaleX,
                            texture.scaleY);
        return picture;
    }
    case RowType::Picture:
        return CreatePicture(parent, name, texture);
    case RowType::Button: {
        auto* button = new Button(parent, KindOf(WidgetKind::Button));
        button->SetLayoutName(m_layer);
        // LoadRow names each widget only after it is created, which is too late for a button: its
        // layout and name must be set before it is registered below.
        button->SetName(name);
        if (Manager* manager = Manager::Find())
        {
            manager->RegisterNamedWidget(button);
        }
        button->SetPicture(CreateTexturePicture(texture));
        return button;
    }
    case RowType::Radiobutton: {
        if (!m_radioRunOpen)
        {
            m_radioGroup = new RadioGroup();
            m_radioRunOpen = true;
        }
        auto* radio = new Radiobutton(parent, m_radioGroup, true);
        // Leaves the freeing of the group to its members, since the reader that created it is gone
        // once the layout is loaded.
        radio->SetGroupFreedByLastMember();
        radio->SetPicture(CreateTexturePicture(texture));
        return radio;
    }
    case RowType::Checkbox: {
        auto* checkbox = new Checkbox(parent);
        checkbox->SetPicture(CreateTexturePicture(texture));
        return checkbox;
    }
    case RowType::Skipped:
        break;
    }
    return nullptr;
}

// Takes caption and tooltip from the entry under the widget's own name, so each copy in a grid has
// its own entry, such as "slot_1_0".
void LayoutReader::ApplyTexts(Component* widget, RowType type, std::u16string_view name) const
{
    const WString key(name);
    LanguageImpl& language = LANGUAGE();
    const WString textual = language.GetText(key.c_str());
    const bool hasEntry = language.HasText(key);
    // Text and EditText are left out because they got their text on creation; containers and boxes
    // take no caption.
    const bool keyed = type == RowType::Slider || type == RowType::ScrollBar ||
                       type == RowType::Picture || type == RowType::Button ||
                       type == RowType::Radiobutton || type == RowType::Checkbox;
    // Without an entry a widget takes no caption and no tooltip from the texts: the
    // answer would be its key, or in the developer game the key's marked form.
    if (keyed && hasEntry && textual != name)
    {
        widget->SetTextKey(textual);
    }
    // The layout debug view shows a missing entry's key (or its marked form) as the hint.
    WString hint = hasEntry ? language.GetTextEntry(key.c_str()).hint : textual;
    if (!m_debug)
    {
        // In normal play a tooltip needs an entry whose hint differs from the name, so a bare key
        // is not shown to the player.
        if (hasEntry && hint != name)
        {
            widget->SetTooltip(hint);
        }
        return;
    }
    if (type == RowType::Container || type == RowType::ScrollableContainer ||
        type == RowType::Window)
    {
        return;
    }
    // Puts the layer in front of a marked key to show where the entry is missing: for key "ok" in
    // layer "main", "[ok]" becomes "main\[ok]".
    if (hint == u"[" + key + u"]")
    {
        hint = m_layer + u"\\" + hint;
    }
    widget->SetTooltip(hint);
}

void LayoutReader::Place(Component* widget, size_t row, const Grid& grid, uint32_t ix,
                         uint32_t iy) const
{
    const auto fx = static_cast<float>(ix);
    const auto fy = static_cast<float>(iy);
    // UV is used only when both of its cells are filled; otherwise both axes come from the pixel
    // cells, where a missing one reads as 0. With a UVPosX of 0.1 and a step of 0.25, the copy
    // with ix 2 lies at 0.6.
    if (!Cell(m_uvPosX, row).empty() && !Cell(m_uvPosY, row).empty())
    {
        widget->SetRelativePos(Number<float>(m_uvPosX, row, 0.0f) + fx * grid.uvStepX,
                               Number<float>(m_uvPosY, row, 0.0f) + fy * grid.uvStepY, true);
    }
    else
    {
        // The step is multiplied and added in 32 bits, so only the cell values themselves are held
        // to 16 bits: start 10 and step 40 put the copy with ix 3 at 130.
        widget->SetPixelPos(
            PixelCell(m_pixelPosX, row) + static_cast<int32_t>(ix) * grid.pixelStepX,
            PixelCell(m_pixelPosY, row) + static_cast<int32_t>(iy) * grid.pixelStepY, true);
    }
    // Chosen apart from the position, so a row may be placed in pixels and sized in UV. All copies
    // in a grid get the same size.
    if (!Cell(m_uvSizeX, row).empty() && !Cell(m_uvSizeY, row).empty())
    {
        widget->SetRelativeSize(Number<float>(m_uvSizeX, row, 0.0f),
                                Number<float>(m_uvSizeY, row, 0.0f), true);
    }
    else
    {
        const auto width = static_cast<uint16_t>(Number<int32_t>(m_pixelSizeX, row, 0));
        const auto height = static_cast<uint16_t>(Number<int32_t>(m_pixelSizeY, row, 0));
        widget->SetPixelSize(width, height, true);
    }
}

// The resolution folder of the current screen size, as the GUI relations name it.
WString ResolutionFolder()
{
    const IGuiApplication* application = IGuiApplication::Installed();
    const int32_t width = application ? application->GetScreenWidth() : 0;
    const int32_t height = application ? application->GetScreenHeight() : 0;
    // A screen of 1024 by 768 is looked up as "1024x768"; without an application the key is "0x0".
    return GetGuiRelation(ToLowerAscii(ToWString(width) + u"x" + ToWString(height)));
}

} // namespace

// Tries .tga before .png, so the .tga wins when a folder holds both. The path is written before
// each test and therefore changes on failure too.
bool FindTextureFile(std::u16string_view folder, WString& path, std::u16string_view baseName)
{
    for (const std::u16string_view extension : {u".tga", u".png"})
    {
        path = WString(folder) + u"\\" + WString(baseName) + WString(extension);
        if (FileExists(WString(folder), WString(baseName) + WString(extension)))
        {
            return true;
        }
    }
    return false;
}

bool FindAnimationFolder(WString& folder, std::u16string_view baseName,
                         std::u16string_view textureFolder)
{
    // Set before the test, so the folder is overwritten even when the result is false.
    folder = WString(textureFolder);
    return !baseName.empty() && Animation::HasFrames(folder, baseName);
}

// Appends to the list without clearing it. For each cast folder the resolution's own folder comes
// before the general one, for example "menu\1024x768\main" before "menu\main", so textures made
// for the resolution are preferred. The result tells whether the list holds anything, earlier
// entries included.
bool CollectTextureFolders(WStringList& folders, std::u16string_view resolutionFolder,
                           std::u16string_view layer)
{
    const IGuiApplication* application = IGuiApplication::Installed();
    if (!application)
    {
        return false;
    }
    for (const WString& cast : application->GetCastFolders())
    {
        if (!resolutionFolder.empty())
        {
            folders.push_back(cast + u"\\menu\\" + WString(resolutionFolder) + u"\\" +
                              WString(layer));
        }
        folders.push_back(cast + u"\\menu\\" + WString(layer));
    }
    return !folders.empty();
}

Container* LoadLayoutTable(Container* root, std::u16string_view path, std::u16string_view layer,
                           const WStringList& textureFolders, bool debug,
                           bool reportMissingTextures)
{
    // Must come before the rows are loaded, because they fetch their texts while they are built.
    // The selection stays in place even when the table is refused below.
    LANGUAGE().SelectFolder(layer);
    const DatabaseFile table(path, u"|");
    LayoutReader reader(table, layer, textureFolders, debug, reportMissingTextures);
    // A table that cannot be read has been reported by its reader.
    if (!table.IsLoaded())
    {
        return nullptr;
    }
    if (!reader.FindColumns())
    {
        ERRORLOG()
            .At(kLoadSource, __LINE__)
            .Console(u"Layout \"#\" is refused: it lacks one of the columns Type, Parent, Name, "
                     u"Texture or a position or size in pixels or UV",
                     path);
        return nullptr;
    }
    // Created only after the table has passed its checks, so a refused table leaves no stray
    // widget behind and a root passed in keeps its name, place and size. A root made here has no
    // parent and goes to the caller.
    if (!root)
    {
        root = new Container(KindOf(WidgetKind::Container), nullptr);
    }
    root->SetName(layer);
    root->SetRelativePos(0.0f, 0.0f, true);
    root->SetRelativeSize(1.0f, 1.0f, true);
    root->SetVisible(true);
    // Rows must run in table order, as parent lookup, z-order and radio groups all depend on it. A
    // skipped row does not stop the rest.
    for (size_t row = 0; row < table.GetRowCount(); ++row)
    {
        reader.LoadRow(root, row);
    }
    return root;
}

// Returns null for an empty layer name, without an application, when no folder holds the table, or
// when LoadLayoutTable refuses it.
Container* LoadLayout(Container* root, std::u16string_view layer, bool reportMissingTextures)
{
    const Manager* manager = Manager::Find();
    const bool debug = manager && manager->IsDebug();
    const IGuiApplication* application = IGuiApplication::Installed();
    if (layer.empty() || !application)
    {
        return nullptr;
    }
    if (root)
    {
        // Set before the table is searched for, so the root keeps this layout name even if loading
        // fails.
        root->SetLayoutName(layer);
    }
    const WStringList folders =
        application->GetFileIndex().FindAllFolders(WString(layer) + u".txt");
    if (folders.empty())
    {
        return nullptr;
    }
    if (Manager* live = Manager::Find())
    {
        live->NoteLayout(layer);
    }
    const WString resolution = ResolutionFolder();
    // Points into the folder list, which must stay unchanged until the path is built. The first
    // folder found serves when none matches the resolution.
    const WString* chosen = &folders.front();
    for (const WString& folder : folders)
    {
        // Matches the resolution name anywhere in the path, and the first match wins. If the name
        // is empty, the first folder matches at once.
        if (folder.find(resolution) != WString::npos)
        {
            chosen = &folder;
            break;
        }
    }
    WStringList textureFolders;
    // The result is not needed: with an empty list the layout still loads, but its textures are
    // not found.
    CollectTextureFolders(textureFolders, resolution, layer);
    return LoadLayoutTable(root, *chosen + u"\\" + WString(layer) + u".txt", layer, textureFolders,
                           debug, reportMissingTextures);
}

} // namespace gui
