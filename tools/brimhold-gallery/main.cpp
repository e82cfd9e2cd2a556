// brimhold-gallery: every kind of canvas widget on one screen, drawn offscreen and saved as PNG pictures
// at 1320x742 and 1920x1080, for looking at what the interface layer draws: buttons in all their states,
// a slider, input fields, checkboxes, a scroll view, recycling lists both ways, sliced and tiled images,
// both masks, and texts with colour, size and sprite tags, Chinese and Korean, outlined and shrunk to fit.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/InputField.h"
#include "engine/canvas/ListScroller.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/Scrollbar.h"
#include "engine/canvas/Slider.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace brim {
namespace {

// Holds the atlases and fonts for one window. Gallery and both Treasures keep a reference to this
// struct, so it has to outlive them; Run declares it before the App for that reason.
struct Assets {
    std::shared_ptr<const SpriteAtlas> ui, core;
    std::shared_ptr<Font> latin, chinese, korean;

    // The ui atlas is asked first, so a name found in both atlases resolves to its ui sprite.
    // Core's answer is returned as it comes.
    std::shared_ptr<const Sprite> Get(std::string_view inName) const {
        if (auto sprite = ui->CreateSprite(inName)) return sprite;
        return core->CreateSprite(inName);
    }
};

// A row of the recycling lists: a sliced backing, a name and an icon.
class GalleryCell : public CellView {
public:
    // Both pointers are set once in Make and lead to components of the cell's own object tree.
    // They let GetCellView refill a reused cell without searching for its parts.
    UIText* name = nullptr;
    UIImage* backing = nullptr;
};

// Forty treasures, every third one a taller row.
class Treasures : public IListDataSource {
public:
    Treasures(const Assets& inAssets, bool inSideways) : assets(inAssets), sideways(inSideways) {}

    int GetNumberOfCells(ListScroller&) override { return 40; }
    // Sizes run along the scrolling direction: 44 wide for every sideways cell, otherwise by row.
    // Rows 0 and 1 are 24 high and row 2 is 34, so the forty rows come to 27 * 24 + 13 * 34 = 1090
    // units before spacing.
    float GetCellViewSize(ListScroller&, int inRow) override {
        return sideways ? 44.f : (inRow % 3 == 2 ? 34.f : 24.f);
    }
    // The cell may have shown another row before, so everything that depends on the row has to be
    // set again here. Parts that are the same for all rows belong in Make. The cast holds because
    // the factory in cellTemplate makes nothing but GalleryCells.
    CellView& GetCellView(ListScroller& inList, int inRow, int) override {
        auto& cell = static_cast<GalleryCell&>(inList.GetCellView(cellTemplate));
        cell.gameObject.SetName("Cell " + std::to_string(inRow));
        cell.name->SetText(sideways ? std::to_string(inRow + 1) : "Treasure " + std::to_string(inRow + 1));
        // White is set explicitly for the other rows; without it, a cell that once showed row 3
        // would keep the gold tint when reused.
        cell.backing->SetColor(inRow == 3 ? Color{1.f, 0.85f, 0.4f, 1.f} : Color::White());
        return cell;
    }

private:
    // Builds the fixed structure of one cell, which the list then fills through GetCellView. The
    // sideways form is narrow, so it has a centred number and no icon.
    GalleryCell& Make(GameObject& inParent) {
        GameObject& object = inParent.AddChild("Cell");
        object.AddComponent<RectTransform>();
        auto& backing = object.AddComponent<UIImage>(assets.Get("panel_7"), ImageType::SLICED);
        auto& cell = object.AddComponent<GalleryCell>();
        cell.backing = &backing;
        GameObject& label = object.AddChild("Name");
        auto& rect = label.AddComponent<RectTransform>();
        rect.Stretch();
        // The stretched label is inset from the cell's edges. In the vertical list 26 units stay
        // free on the right, where the icon sits 14 units in from the edge.
        rect.SetOffsetMin({sideways ? 2.f : 8.f, 0});
        rect.SetOffsetMax({sideways ? -2.f : -26.f, 0});
        auto& text = label.AddComponent<UIText>(assets.latin, 18.f);
        text.SetColor(Color{0.25f, 0.17f, 0.12f, 1.f});
        text.SetVerticalAlignment(TextVerticalAlign::MIDDLE);
        text.SetAlignment(sideways ? TextAlign::CENTER : TextAlign::LEFT);
        text.SetRaycastTarget(false);
        cell.name = &text;
        if (!sideways) {
            GameObject& icon = object.AddChild("Icon");
            auto& iconRect = icon.AddComponent<RectTransform>();
            iconRect.SetAnchor({1, 0.5f});
            iconRect.SetAnchoredPosition({-14, 0});
            auto& image = icon.AddComponent<UIImage>(assets.Get("icon_gold"));
            image.SetNativeSize();
            image.SetRaycastTarget(false);
        }
        return cell;
    }

    const Assets& assets;
    bool sideways;

public:
    // The factory captures this, so a copied or moved Treasures would carry a template that still
    // points at the old object. Gallery therefore keeps each one behind a unique_ptr and hands out
    // its address.
    CellTemplate cellTemplate{"gallery_cell", [this](GameObject& inParent) -> CellView& { return Make(inParent); }};
};

// Builds the whole screen in its constructor. The widgets belong to the world; this object keeps
// only what they need beside them, namely the list data, the signal connections and the field to
// focus. The App and Assets passed in must outlive it.
class Gallery {
public:
    // The system gets its screen size, input and inline sprite lookup before Build makes the first
    // widget, since the texts use sprite tags and the fields take keys. The sprite lookup captures
    // this, so it may be used only while the Gallery exists.
    Gallery(App& inApp, const Assets& inAssets, glm::ivec2 inScreen)
        : app(inApp), world(inApp.GetWorld()), assets(inAssets) {
        CanvasSystem& system = CanvasSystem::For(world);
        system.SetScreenSize(inScreen);
        system.SetInput(&app.GetInput());
        system.SetInlineSprites([this](std::string_view inName) { return assets.Get(inName); });
        canvas = &world.Create("Gallery").AddComponent<Canvas>();
        // Makes the canvas 371 units high at each size, so one set of coordinates serves both
        // pictures. At 1320x742 the factor is 2 and the canvas is 660 units wide; at 1920x1080 it
        // is about 2.91 and the width is again close to 660. Visible y therefore runs from about
        // -185 to 185.
        canvas->SetScaleFactor(static_cast<float>(inScreen.y) / 371.f);
        canvas->SetPixelPerfect(true);
        canvas->UpdateLayout();
        Build();
    }

    void Step(int inSteps) { app.Steps(inSteps); }

private:
    GameObject& Root() { return canvas->gameObject; }

    // Makes a child with a rect and leaves the anchors as they are by default. Callers that want a
    // stretched element change the anchors on the returned rect, after which the size given here
    // counts as a difference from the parent's size.
    RectTransform& Element(GameObject& inParent, const char* inName, glm::vec2 inAt, glm::vec2 inSize,
                           glm::vec2 inPivot = {0.5f, 0.5f}) {
        GameObject& object = inParent.AddChild(inName);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetPivot(inPivot);
        rect.SetSizeDelta(inSize);
        rect.SetAnchoredPosition(inAt);
        return rect;
    }

    // Here inAt is the centre of the image, because Element's default pivot is used. Label
    // differs: its position is the lower left corner.
    UIImage& Image(GameObject& inParent, const char* inName, std::string_view inSprite, glm::vec2 inAt,
                   glm::vec2 inSize, ImageType inType = ImageType::SLICED) {
        RectTransform& rect = Element(inParent, inName, inAt, inSize);
        return rect.gameObject.AddComponent<UIImage>(assets.Get(inSprite), inType);
    }

    // The pivot is {0, 0}, so inAt is the lower left corner of the text box, not its centre.
    // Without a font the latin one is used, so texts in other scripts have to pass their own.
    UIText& Label(GameObject& inParent, std::string inText, glm::vec2 inAt, glm::vec2 inSize, float inFontSize,
                  TextAlign inAlign = TextAlign::LEFT, std::shared_ptr<Font> inFont = nullptr) {
        RectTransform& rect = Element(inParent, "Text", inAt, inSize, {0, 0});
        auto& text = rect.gameObject.AddComponent<UIText>(inFont ? inFont : assets.latin, inFontSize);
        text.SetText(std::move(inText));
        text.SetAlignment(inAlign);
        text.SetVerticalAlignment(TextVerticalAlign::MIDDLE);
        text.SetRaycastTarget(false);
        return text;
    }

    // A sliced panel button with a centred label that shrinks to fit, the way menus build theirs.
    Button& TextButton(GameObject& inParent, const char* inLabel, glm::vec2 inAt, glm::vec2 inSize) {
        UIImage& panel = Image(inParent, inLabel, "panel_11", inAt, inSize);
        Button& button = panel.gameObject.AddComponent<Button>();
        // Centres the label by hand, as Label places by the lower left corner. For an 84x24 button
        // the box is 72x17 at {-36, -8.5}, leaving 6 units at the sides and 3.5 above and below.
        UIText& label = Label(panel.gameObject, inLabel, {-(inSize.x - 12) / 2, -(inSize.y - 7) / 2},
                              {inSize.x - 12, inSize.y - 7}, 20, TextAlign::CENTER);
        // Wrapping is off so that a long label shrinks, down to size 6 at the least, and does not
        // break into a second line.
        label.SetAutoSize(true, 6, 20);
        label.SetWrap(false);
        label.SetOutline(true);
        return button;
    }

    void Heading(const char* inText, glm::vec2 inAt) {
        UIText& text = Label(Root(), inText, inAt, {200, 16}, 16);
        text.SetColor(Color{1.f, 0.86f, 0.45f, 1.f});
        text.SetOutline(true);
    }

    void Build() {
        // The backdrop is the first child, so that everything added later is drawn over it. Its
        // zero size is only a placeholder, as Stretch then makes it follow the canvas.
        UIImage& back = Image(Root(), "Backdrop", "tex_white", {0, 0}, {0, 0}, ImageType::SIMPLE);
        back.Rect().Stretch();
        back.SetColor(Color{0.13f, 0.12f, 0.2f, 1.f});
        UIText& title = Label(Root(), "Canvas gallery", {-320, 150}, {400, 30}, 30);
        title.SetOutline(true);
        BuildButtons();
        BuildInputs();
        BuildScrolling();
        BuildImages();
        BuildTexts();
    }

    // Forces each look by calling the event handlers directly, with no real pointer involved, so
    // the picture does not depend on where a mouse happens to be.
    void BuildButtons() {
        Heading("Buttons", {-320, 128});
        const char* names[] = {"Normal", "Highlighted", "Pressed", "Disabled"};
        for (int i = 0; i < 4; ++i) {
            Button& button = TextButton(Root(), names[i], {-280, 108 - i * 28.f}, {84, 24});
            Selectable::Colors colors;
            // With no fade the tint changes at once. Only a few steps run before the picture is
            // taken, and a fade could be caught halfway. The colours have to be set before the
            // events below.
            colors.fadeSeconds = 0;
            button.SetColors(colors);
            PointerEventData event;
            // Pressed gets an enter and then a down, in the order a real pointer would send them.
            // Highlighted gets only the enter, and Normal and Disabled get no event.
            if (i == 1 || i == 2) button.OnPointerEnter(event);
            if (i == 2) button.OnPointerDown(event);
            if (i == 3) button.SetInteractable(false);
        }
        // A button whose states swap sprites, not tints.
        UIImage& swap = Image(Root(), "Sprite Swap", "btn_audio_on", {-200, 94}, {34, 34}, ImageType::SIMPLE);
        Button& swapButton = swap.gameObject.AddComponent<Button>();
        swapButton.SetTransition(Selectable::Transition::SPRITE_SWAP);
        // Only the pressed sprite is given, so the button has to be entered and held down for the
        // swap to show.
        swapButton.SetSprites({.pressed = assets.Get("btn_audio_off")});
        PointerEventData event;
        swapButton.OnPointerEnter(event);
        swapButton.OnPointerDown(event);
        Label(Root(), "swapped", {-222, 70}, {44, 12}, 12, TextAlign::CENTER);
        // Checkboxes: a box and a label, checked and not.
        for (int i = 0; i < 2; ++i) {
            UIImage& box = Image(Root(), "Checkbox", "panel_3", {-312, -6 - i * 22.f}, {16, 16});
            if (i == 0) {
                UIImage& mark = Image(box.gameObject, "Check", "tex_white", {0, 0}, {8, 8}, ImageType::SIMPLE);
                mark.SetColor(Color{0.3f, 0.85f, 0.35f, 1.f});
                // Turned by 45 degrees, the 8 unit square becomes a diamond about 11.3 units
                // across, which still fits the 16 unit box.
                mark.transform.SetLocalRotation(45.f);
            }
            // Positions count from the centre of the box. Its right edge is at 8, so a label
            // starting at 13 leaves a gap of 5, and -8 with a height of 16 centres it vertically.
            UIText& label = Label(box.gameObject, i == 0 ? "Music on" : "Show damage numbers", {13, -8}, {150, 16}, 20);
            label.SetAutoSize(true, 6, 20);
            label.SetWrap(false);
        }
    }

    void BuildInputs() {
        Heading("Slider and input", {-320, -62});
        UIImage& track = Image(Root(), "Slider", "panel_3", {-250, -80}, {140, 10});
        track.SetColor(Color{0.35f, 0.35f, 0.45f, 1.f});
        Slider& slider = track.gameObject.AddComponent<Slider>();
        UIImage& fill = Image(track.gameObject, "Fill", "panel_3", {0, 0}, {0, 0});
        fill.SetColor(Color{0.95f, 0.7f, 0.25f, 1.f});
        UIImage& handle = Image(track.gameObject, "Handle", "panel_9", {0, 0}, {12, 18});
        slider.SetFillRect(&fill.Rect());
        slider.SetHandleRect(&handle.Rect());
        // Range and whole numbers are set before the value, so that 13 is judged against 0 to 20,
        // where it lies at 65 per cent.
        slider.SetRange(0, 20);
        slider.SetWholeNumbers(true);
        UIText& value = Label(Root(), "", {-170, -88}, {40, 16}, 18);
        // The capture refers to the UIText component itself, not to a local copy, so the handler
        // stays usable after this function returns for as long as that component exists.
        auto show = [&value](float inValue) { value.SetText(std::to_string(static_cast<int>(inValue))); };
        // Connected before SetValue, because the label starts empty and gets its first number from
        // this handler.
        connections += slider.onValueChanged.Connect(show);
        slider.SetValue(13);

        for (int i = 0; i < 3; ++i) {
            UIImage& box = Image(Root(), "Input", "panel_3", {-255, -106 - i * 28.f}, {130, 24});
            InputField& field = box.gameObject.AddComponent<InputField>();
            field.SetFont(assets.latin);
            field.SetFontSize(20);
            field.SetCharacterLimit(20);
            if (i == 0) field.SetText("Sir <b>Grumbleton</b>");
            if (i == 1) field.SetPlaceholder("Type a name...");
            // Only the third field is remembered; FocusInput fills and focuses it later, once the
            // screen has been stepped.
            if (i == 2) fields.push_back(&field);
        }
    }

    void BuildScrolling() {
        Heading("Scroll view", {-100, 128});
        UIImage& view = Image(Root(), "Scroll View", "panel_6", {10, 72}, {210, 96});
        view.gameObject.AddComponent<RectMask>();
        ScrollRect& scroll = view.gameObject.AddComponent<ScrollRect>();
        // The content hangs from the top edge of the view and follows its width. 210 - 24 gives
        // 186 units, and the shift of -6 leaves 6 free on the left and 18 on the right, enough for
        // the 8 unit scrollbar centred at 96.
        RectTransform& content = Element(view.gameObject, "Content", {0, 0}, {-24, 260}, {0.5f, 1});
        content.SetAnchors({0, 1}, {1, 1});
        content.SetAnchoredPosition({-6, -6});
        UIText& story = content.gameObject.AddComponent<UIText>(assets.latin, 18.f);
        story.SetText(
            "The tavern keeper wipes the same mug for the third time. \"Heroes,\" she says, \"come in two kinds: the "
            "ones who pay, and the ones who die owing me.\" Outside, the portal hums. Somewhere beyond it the dark "
            "lord is counting his dimensions, and the party is counting its coins. Neither count looks good.");
        story.SetRaycastTarget(false);
        scroll.SetContent(&content);
        UIImage& bar = Image(view.gameObject, "Scrollbar", "panel_3", {96, 0}, {8, 86});
        bar.SetColor(Color{0.3f, 0.3f, 0.4f, 1.f});
        Scrollbar& scrollbar = bar.gameObject.AddComponent<Scrollbar>();
        UIImage& knob = Image(bar.gameObject, "Handle", "panel_3", {0, 0}, {0, 0});
        knob.SetColor(Color::FromBytes(0x04, 0xb5, 0xff));
        knob.Rect().SetAnchors({0, 0}, {1, 1});
        scrollbar.SetHandleRect(&knob.Rect());
        scroll.SetVerticalScrollbar(&scrollbar);
        // The content is 260 units high in a view of 96, which leaves 164 to scroll, so an offset
        // of 60 stops partway. It is set last, when both the content and the scrollbar are
        // attached.
        scroll.SetOffset({0, 60});

        Heading("Recycling lists", {-100, 10});
        // The list gets only a raw pointer, so the Gallery owns the data source and must not
        // replace it while the list is in use.
        vertical = std::make_unique<Treasures>(assets, false);
        UIImage& listBack = Image(Root(), "List", "panel_6", {10, -48}, {210, 100});
        RectTransform& viewport = Element(listBack.gameObject, "Scroller", {0, 0}, {-12, -12});
        // With the anchors on the parent's corners, the size of -12 means 6 units less on every
        // side: a viewport of 198x88 inside the 210x100 panel.
        viewport.SetAnchors({0, 0}, {1, 1});
        // Fully transparent, so the viewport has an image of its own while the panel behind it
        // stays visible.
        viewport.gameObject.AddComponent<UIImage>(assets.Get("tex_white")).SetAlpha(0.f);
        ListScroller& list = viewport.gameObject.AddComponent<ListScroller>();
        list.SetSpacing(2);
        list.SetDataSource(vertical.get());
        // Spacing and data source must be in place before the reload, which works from them; the
        // scroll position comes after it, when there are rows to scroll over.
        list.ReloadData(0);
        // Rows 0 and 1 cover 0 to 24 and 26 to 50, so a position of 40 cuts through row 1 at the
        // top. The tinted row 3, at 88 to 112, stays inside the 88 units that are visible.
        list.SetScrollPosition(40);

        sideways = std::make_unique<Treasures>(assets, true);
        RectTransform& strip = Element(Root(), "Strip", {10, -130}, {210, 48});
        strip.gameObject.AddComponent<UIImage>(assets.Get("panel_6"), ImageType::SLICED);
        RectTransform& stripView = Element(strip.gameObject, "Scroller", {0, 0}, {-10, -8});
        stripView.SetAnchors({0, 0}, {1, 1});
        stripView.gameObject.AddComponent<UIImage>(assets.Get("tex_white")).SetAlpha(0.f);
        ListScroller& across = stripView.gameObject.AddComponent<ListScroller>();
        across.SetDirection(ListScroller::Direction::HORIZONTAL);
        across.SetSpacing(3);
        across.SetDataSource(sideways.get());
        across.ReloadData(0);
        // Cells are 44 wide and 3 apart, so index 5, labelled "6", begins 235 units along and the
        // strip is shown away from its start.
        across.JumpToDataIndex(5);
    }

    void BuildImages() {
        Heading("Images and masks", {130, 128});
        Image(Root(), "Sliced", "panel_14", {170, 90}, {80, 50});
        UIImage& tiled = Image(Root(), "Tiled", "icon_caps", {270, 90}, {100, 50}, ImageType::TILED);
        (void)tiled;
        Label(Root(), "sliced", {140, 58}, {60, 12}, 12, TextAlign::CENTER);
        Label(Root(), "tiled", {240, 58}, {60, 12}, 12, TextAlign::CENTER);

        // A rectangle mask cuts a row of coins at its edges.
        UIImage& window = Image(Root(), "Rect Mask", "panel_3", {170, 28}, {80, 34});
        window.SetColor(Color{0.25f, 0.22f, 0.35f, 1.f});
        window.gameObject.AddComponent<RectMask>();
        for (int i = 0; i < 5; ++i) {
            // The coins are centred at -56, -28, 0, 28 and 56 in a window reaching 40 to each
            // side. The outer two begin at 44.5 and are hidden entirely; the inner three reach up
            // to 19.5 against an edge at 17, so the mask trims their tops.
            UIImage& coin =
                Image(window.gameObject, "Coin", "icon_gold", {-56 + i * 28.f, 8}, {23, 23}, ImageType::SIMPLE);
            (void)coin;
        }
        // A sprite mask shows a tiled pattern only inside a coin's shape.
        UIImage& shape = Image(Root(), "Sprite Mask", "icon_caps", {270, 31}, {42, 42}, ImageType::SIMPLE);
        shape.gameObject.AddComponent<SpriteMask>();
        // At 70 units the pattern is larger than the 42 unit shape on every side, so the visible
        // outline comes from the mask alone. It has to be a child of the shape to be masked by it.
        Image(shape.gameObject, "Pattern", "icon_gold", {0, 0}, {70, 70}, ImageType::TILED);
        Label(Root(), "rect mask", {140, 0}, {60, 12}, 12, TextAlign::CENTER);
        Label(Root(), "sprite mask", {240, 0}, {60, 12}, 12, TextAlign::CENTER);
    }

    void BuildTexts() {
        Heading("Texts", {130, -14});
        UIText& tags = Label(Root(),
                             "Gold <sprite name=\"icon_gold\"> <color=#ffd040>1.25 <size=-6>M</size></color> "
                             "<color=red>hot</color> <size=+6>big</size>",
                             {130, -44}, {200, 24}, 20);
        tags.SetOutline(true);
        UIText& name = Label(Root(), "Typed: <color=red>Bob</color>", {130, -62}, {200, 16}, 18);
        // Turns tags off for this text, so the colour tag appears as typed characters, as a name
        // entered by a player should.
        name.SetRichText(false);
        Label(Root(), "你好，冒险者！欢迎来到酒馆。", {130, -84}, {200, 20}, 18, TextAlign::LEFT, assets.chinese);
        Label(Root(), "안녕하세요, 모험가님! 환영합니다.", {130, -106}, {200, 20}, 18, TextAlign::LEFT, assets.korean);
        UIImage& small = Image(Root(), "Shrink Box", "panel_3", {180, -128}, {100, 20});
        small.SetColor(Color{0.3f, 0.3f, 0.42f, 1.f});
        UIText& shrunk = Label(small.gameObject, "Shrinks to fit the box", {-46, -8}, {92, 16}, 20, TextAlign::CENTER);
        shrunk.SetAutoSize(true, 6, 20);
        shrunk.SetWrap(false);
        // No auto size here, so the text keeps size 14 and has to wrap in its 94 units. The box
        // ends at -182, just above the lower edge of the canvas at -185.5.
        UIText& wrapped =
            Label(Root(), "A long line wraps inside its box at the spaces between words.", {236, -182}, {94, 42}, 14);
        wrapped.SetColor(Color{0.8f, 0.9f, 1.f, 1.f});
        UIText& chineseWrap = Label(Root(), "长句子在汉字之间换行，标点不会出现在行首。", {130, -182}, {100, 40}, 16,
                                    TextAlign::LEFT, assets.chinese);
        chineseWrap.SetColor(Color{1.f, 0.9f, 0.8f, 1.f});
    }

public:
    // The last input field takes the keyboard and gets some text selected, so its caret and highlight show.
    void FocusInput() {
        for (InputField* field : fields) {
            field->SetText("Dungeon 42");
            field->Focus();
            app.GetInput().Push(InputEvent::KeyDown(Key::LEFT, MOD_SHIFT));
            app.GetInput().Push(InputEvent::KeyDown(Key::LEFT, MOD_SHIFT));
        }
    }

private:
    App& app;
    World& world;
    const Assets& assets;
    Canvas* canvas = nullptr;
    ConnectionSet connections;
    // Borrowed pointers: the components belong to the world, so they are good only while its
    // objects exist.
    std::vector<InputField*> fields;
    std::unique_ptr<Treasures> vertical, sideways;
};

// Prefers the folder beside the program and otherwise points into the source tree. The second path
// is not checked here, so a missing folder shows up only when the caller loads from it.
std::filesystem::path Find(const std::filesystem::path& inNextToProgram, const char* inSourceRelative) {
    if (std::filesystem::exists(inNextToProgram)) return inNextToProgram;
    return std::filesystem::path(BRIMHOLD_SOURCE_FOLDER) / inSourceRelative;
}

// Draws one picture for each size, with a fresh window, assets, renderer, materials and App every
// time. Failures leave as exceptions, which main turns into an exit code.
int Run(const std::filesystem::path& inProgram, const std::filesystem::path& inOut) {
    const std::filesystem::path folder = inProgram.parent_path();
    const char* assetsVariable = std::getenv("BRIMHOLD_ASSETS");
    // The environment variable wins whenever it is set; otherwise the assets folder beside the
    // program is used. Only the shaders have a fallback in the source tree.
    const std::filesystem::path assetFolder = assetsVariable ? assetsVariable : folder / "assets";
    std::filesystem::create_directories(inOut);
    // A window for each size, kept to the end of the process: closing one would unload the driver before
    // the leak check runs and make the driver's own bookkeeping look lost.
    static auto& windows = *new std::vector<std::unique_ptr<Window>>();
    for (glm::ivec2 size : {glm::ivec2(1320, 742), glm::ivec2(1920, 1080)}) {
        windows.push_back(Window::Open({.width = size.x, .height = size.y, .offscreen = true, .vsync = false}));
        // Pages live on the card of the context they were first drawn in: each window reads its own.
        Assets assets{.ui = SpriteAtlas::Load((assetFolder / "atlases" / "ui.json").string()),
                      .core = SpriteAtlas::Load((assetFolder / "atlases" / "core.json").string()),
                      .latin = Font::LoadWithOutline(assetFolder / "fonts", "latin"),
                      .chinese = Font::LoadWithOutline(assetFolder / "fonts", "chinese"),
                      .korean = Font::LoadWithOutline(assetFolder / "fonts", "korean")};
        Renderer renderer;
        renderer.SetScreenSize(size.x, size.y);
        MaterialRegistry materials;
        materials.LoadFolder(Find(assetFolder / "shaders", "assets/shaders"));
        renderer.GetBatcher().SetDefaultMaterial(materials.Get("matUnlitSprite"));
        {
            // The App lives in an inner scope, so the world and its widgets are destroyed before
            // the materials, renderer and assets they draw with.
            App app("scene_gallery");
            CanvasSystem& system = CanvasSystem::For(app.GetWorld());
            // Default materials are given to the system before the Gallery creates any graphic,
            // one for each kind: sprites, plain text and outlined text.
            system.SetDefaultMaterial(Graphic::Kind::SPRITE, materials.Get("matUnlitSprite"));
            system.SetDefaultMaterial(Graphic::Kind::TEXT_PLAIN, materials.Get("fontPlain"));
            system.SetDefaultMaterial(Graphic::Kind::TEXT_OUTLINED, materials.Get("fontDefault"));
            // A clear background camera, so the frame starts from black.
            CameraView backdrop;
            // The low depth puts this camera before those of higher depth, and an empty culling
            // mask means it draws no objects of its own.
            backdrop.depth = -100;
            backdrop.cullingMask = 0;
            DrawRegistry::ForWorld(app.GetWorld()).Add(&backdrop);
            Gallery gallery(app, assets, size);
            // Two steps let the new widgets settle before the field takes focus. The two after
            // FocusInput let the queued keys be handled before the frame is drawn.
            gallery.Step(2);
            gallery.FocusInput();
            gallery.Step(2);
            renderer.RenderFrame(app.GetWorld());
            const auto file = inOut / ("gallery_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
            renderer.SaveScreenshot(file);
            std::printf("%s\n", file.string().c_str());
            // The registry holds a pointer to a local variable, so it must be taken out before
            // this scope ends.
            DrawRegistry::ForWorld(app.GetWorld()).Remove(&backdrop);
        }
    }
    return 0;
}

}  // namespace
}  // namespace brim

// Exit codes: 0 for success or help, 1 when Run throws, 2 for an argument that is not understood.
int main(int argc, char** argv) {
    std::filesystem::path out = std::filesystem::path(argv[0]).parent_path() / "gallery";
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--help") {
            std::printf(
                "brimhold-gallery [--out DIR]: draws every canvas widget and saves PNGs at 1320x742 and "
                "1920x1080 (default DIR: gallery/ beside the program)\n");
            return 0;
        }
        // As the last argument, "--out" has no folder after it and falls through to the error
        // below.
        if (argument == "--out" && i + 1 < argc) {
            out = argv[++i];
        } else {
            std::fprintf(stderr, "brimhold-gallery: unknown argument '%s' (try --help)\n", argument.c_str());
            return 2;
        }
    }
    try {
        // Made absolute so that the program's folder, from which the assets are found, is a full
        // path even when the program was started by a relative one.
        return brim::Run(std::filesystem::absolute(argv[0]), out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "brimhold-gallery: %s\n", error.what());
        return 1;
    }
}
