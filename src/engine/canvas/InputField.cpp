/*
 * Runs a text box on top of an edit buffer, which holds the text, caret and selection. Pointer
 * handlers take focus and place the caret; Update feeds the step's input events to the buffer
 * while the field is focused. Each edit by the player goes through Changed, which refreshes the
 * label before listeners hear of it. LateUpdate then scrolls the text and places the caret and
 * selection bars from the finished layout.
 */
#include "engine/canvas/InputField.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Masks.h"
#include "engine/canvas/UIImage.h"
#include "engine/canvas/UIText.h"
#include "engine/device/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace brim {

namespace {

// Half of the blink cycle: the caret shows for 0.53 seconds, then hides for as long.
constexpr float BLINK_SECONDS = 0.53f;

RectTransform& StretchedChild(GameObject& inParent, const char* inName) {
    GameObject& object = inParent.AddChild(inName);
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.Stretch();
    return rect;
}

UIImage& Bar(RectTransform& inArea, const char* inName, Color inColor) {
    GameObject& object = inArea.gameObject.AddChild(inName);
    RectTransform& rect = object.AddComponent<RectTransform>();
    // Stands on the area's left edge and spans its height; the field moves it along.
    rect.SetAnchors({0, 0}, {0, 1});
    rect.SetPivot({0, 0.5f});
    rect.SetSizeDelta({0, 0});
    UIImage& image = object.AddComponent<UIImage>();
    image.SetColor(inColor);
    // The bars are decoration and must not catch the pointer in front of the field.
    image.SetRaycastTarget(false);
    image.SetEnabled(false);
    return image;
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    Build();
}

void InputField::Build() {
    if (!gameObject.GetComponent<RectTransform>()) gameObject.AddComponent<RectTransform>();
    RectTransform& textArea = StretchedChild(gameObject, "Text Area");
    // The corners move in opposite directions: the default padding of 6 and 2 makes the area 12
    // narrower and 4 lower than the field.
    textArea.SetOffsetMin(padding);
    textArea.SetOffsetMax(-padding);
    textArea.gameObject.AddComponent<RectMask>();
    area = &textArea;

    selection = &Bar(textArea, "Selection", Color{0.55f, 0.75f, 1.f, 0.6f});
    for (auto [name, handle] : {std::pair{"Placeholder", &placeholder}, std::pair{"Text", &text}}) {
        RectTransform& rect = StretchedChild(textArea.gameObject, name);
        UIText& label = rect.gameObject.AddComponent<UIText>();
        // Layout characters are matched to buffer positions by index, so no typed character may
        // vanish as markup. Wrapping is off because the caret is placed and scrolled along x only.
        label.SetRichText(false);
        label.SetWrap(false);
        label.SetVerticalAlignment(TextVerticalAlign::MIDDLE);
        label.SetRaycastTarget(false);
        label.SetColor(Color::Black());
        *handle = &label;
    }
    placeholder->SetColor(Color{0.f, 0.f, 0.f, 0.45f});
    caret = &Bar(textArea, "Caret", caretColor);
}

UIText& InputField::TextComponent() { return *text; }
UIText& InputField::PlaceholderComponent() { return *placeholder; }

void InputField::SetText(std::string_view inText) {
    buffer.SetText(inText);
    scroll = 0;
    ShowText();
}

void InputField::SetCharacterLimit(std::size_t inLimit) {
    buffer.SetCharacterLimit(inLimit);
    ShowText();
}

// Does nothing until Build has made the label; the font, size and colour setters below skip
// missing labels in the same way.
void InputField::SetPlaceholder(std::string inText) {
    if (placeholder) placeholder->SetText(std::move(inText));
}

void InputField::SetFont(std::shared_ptr<const Font> inFont) {
    if (text) text->SetFont(inFont);
    if (placeholder) placeholder->SetFont(std::move(inFont));
}

void InputField::SetFontSize(float inSize) {
    if (text) text->SetFontSize(inSize);
    if (placeholder) placeholder->SetFontSize(inSize);
}

void InputField::SetTextColor(Color inColor) {
    if (text) text->SetColor(inColor);
    // The placeholder follows the text colour at 45 percent of its alpha, so 0.8 becomes 0.36.
    if (placeholder) placeholder->SetColor(inColor.WithAlpha(inColor.a * 0.45f));
}

void InputField::SetPadding(float inHorizontal, float inVertical) {
    // Stored as well as applied, so padding set before the area exists is picked up by Build.
    padding = {inHorizontal, inVertical};
    if (RectTransform* rect = area.Get()) {
        rect->SetOffsetMin(padding);
        rect->SetOffsetMax(-padding);
    }
}

void InputField::ShowText() {
    if (!text) return;
    text->SetText(buffer.Text());
    if (placeholder) placeholder->SetEnabled(buffer.Length() == 0);
}

void InputField::Focus() {
    if (focused || !IsInteractable()) return;
    focused = true;
    blink = 0;
}

void InputField::Unfocus() {
    if (!focused) return;
    // Cleared before the signal goes out, so a handler that calls Unfocus again returns at once
    // and the edit ends only once.
    focused = false;
    // Setting the caret to its own place without extending drops the selection.
    buffer.SetCaret(buffer.Caret());
    onEndEdit.Emit(buffer.Text());
}

void InputField::OnDisable() {
    Unfocus();
    Selectable::OnDisable();
}

// Compares the point with every character's left edge and the right edge of the last one, so n
// characters give n + 1 places. With edges at 0, 10, 20 and 30, x = 14 picks index 1; a tie keeps
// the earlier index. If the point cannot be mapped, the caret stays where it is.
std::size_t InputField::IndexAt(glm::vec2 inScreen) {
    if (!text) return buffer.Length();
    RectTransform& rect = text->Rect();
    const auto local = Canvas::ScreenToLocal(rect, inScreen);
    if (!local) return buffer.Caret();
    // The text's own rectangle is what scrolling moves, so the local position already accounts for
    // the scroll.
    const float x = local->x - rect.Rect().min.x;
    const TextLayout& layout = text->Layout();
    std::size_t best = 0;
    float bestDistance = INFINITY;
    for (std::size_t i = 0; i <= layout.chars.size(); ++i) {
        const float edge = i < layout.chars.size()
                               ? layout.chars[i].x
                               : (layout.chars.empty() ? 0.f : layout.chars.back().x + layout.chars.back().advance);
        if (std::abs(edge - x) < bestDistance) bestDistance = std::abs(edge - x), best = i;
    }
    return std::min(best, buffer.Length());
}

void InputField::OnPointerDown(const PointerEventData& inEvent) {
    Selectable::OnPointerDown(inEvent);
    if (inEvent.button != PointerButton::LEFT || !IsInteractable()) return;
    // The same press also reaches Update as an input event; this flag stops it from being taken
    // for a press elsewhere. Other buttons return above without setting it.
    pressedThisStep = true;
    Focus();
    buffer.SetCaret(IndexAt(inEvent.position));
    blink = 0;
}

void InputField::OnBeginDrag(const PointerEventData& inEvent) { OnDrag(inEvent); }

void InputField::OnDrag(const PointerEventData& inEvent) {
    if (!focused) return;
    // The true extends the selection from where the press put the caret.
    buffer.SetCaret(IndexAt(inEvent.position), true);
}

void InputField::Changed() {
    ShowText();
    // Restarting the blink keeps the caret visible right after an edit.
    blink = 0;
    onValueChanged.Emit(buffer.Text());
}

void InputField::HandleKey(Key inKey, std::uint8_t inModifiers) {
    const bool shift = (inModifiers & MOD_SHIFT) != 0;
    const bool command = (inModifiers & (MOD_CTRL | MOD_SUPER)) != 0;
    blink = 0;
    switch (inKey) {
        case Key::BACKSPACE:
            if (!readOnly && buffer.Backspace()) Changed();
            break;
        case Key::DELETE:
            if (!readOnly && buffer.Delete()) Changed();
            break;
        case Key::LEFT:
            buffer.MoveCaret(-1, shift);
            break;
        case Key::RIGHT:
            buffer.MoveCaret(1, shift);
            break;
        case Key::HOME:
            buffer.MoveToStart(shift);
            break;
        case Key::END:
            buffer.MoveToEnd(shift);
            break;
        case Key::A:
            if (command) buffer.SelectAll();
            break;
        case Key::C:
        case Key::X:
            // Copying comes before deleting, since the selected text is gone afterwards. On a
            // read-only field, cut only copies.
            if (command && buffer.HasSelection()) {
                Clipboard::SetText(buffer.SelectedText());
                if (inKey == Key::X && !readOnly && buffer.DeleteSelection()) Changed();
            }
            break;
        case Key::V:
            if (command && !readOnly && buffer.Type(Clipboard::GetText())) Changed();
            break;
        case Key::RETURN:
        case Key::KEYPAD_ENTER:
            // Submit goes out while the field is still focused, so listeners get onSubmit before
            // onEndEdit.
            onSubmit.Emit(buffer.Text());
            Unfocus();
            break;
        case Key::ESCAPE:
            Unfocus();
            break;
        default:
            break;
    }
}

void InputField::Update() {
    Selectable::Update();
    if (!focused) return;
    // The field may have been made non-interactable while it was being typed in.
    if (!IsInteractable()) {
        Unfocus();
        return;
    }
    // Unscaled time keeps the caret blinking at the same rate when game time is slowed or stopped.
    blink += GetWorld().Time().unscaledDeltaTime;
    const Input* input = CanvasSystem::For(GetWorld()).GetInput();
    if (!input) return;
    for (const InputEvent& event : input->StepEvents()) {
        if (!focused) break;  // Enter or a handler let go of the keyboard
        switch (event.kind) {
            case InputEvent::Kind::TEXT:
                if (!readOnly && buffer.Type(event.text)) Changed();
                break;
            case InputEvent::Kind::KEY_DOWN:
                HandleKey(event.key, event.modifiers);
                break;
            case InputEvent::Kind::POINTER_DOWN:
                // Pressing anywhere but the field lets the keyboard go.
                if (!pressedThisStep) Unfocus();
                break;
            case InputEvent::Kind::FOCUS_LOST:
                Unfocus();
                break;
            default:
                break;
        }
    }
}

void InputField::LateUpdate() {
    // Cleared only after Update has had the chance to see this step's press.
    pressedThisStep = false;
    PlaceCaretAndSelection();
}

void InputField::PlaceCaretAndSelection() {
    if (!text || !area || !caret || !selection) return;
    const TextLayout& layout = text->Layout();
    // The x of a caret position: a character's left edge, or the last one's right edge when the
    // index is past the end. Empty text uses the line's left, if there is a line.
    auto edge = [&](std::size_t inIndex) {
        if (inIndex < layout.chars.size()) return layout.chars[inIndex].x;
        if (layout.chars.empty()) return layout.lines.empty() ? 0.f : layout.lines.front().left;
        return layout.chars.back().x + layout.chars.back().advance;
    };
    // Keep the caret inside the text area by moving the text along; a field not being typed in shows
    // the start of its text.
    const float width = area->Size().x;
    const float caretX = edge(buffer.Caret());
    if (!focused) scroll = 0;
    // Scrolls just far enough: in an area 100 wide, a caret at 130 moves the scroll from 0 to 30.
    // Moving back to 20 then brings it down to 20.
    if (focused && caretX - scroll > width) scroll = caretX - width;
    if (focused && caretX - scroll < 0) scroll = caretX;
    // Shortened text pulls the scroll back, and text that fits gets none. The extra 1 leaves room
    // for the one-pixel caret after the last character.
    scroll = std::clamp(scroll, 0.f, std::max(0.f, layout.contentSize.x - width + 1.f));
    RectTransform& textRect = text->Rect();
    // Both offsets get the same value, which shifts the text without resizing it.
    textRect.SetOffsetMin({-scroll, 0});
    textRect.SetOffsetMax({-scroll, 0});

    // A blink of 0.3 shows the caret, 0.7 hides it, and 1.2 wraps to 0.14 and shows it again.
    const bool showCaret = focused && !buffer.HasSelection() && std::fmod(blink, 2 * BLINK_SECONDS) < BLINK_SECONDS;
    caret->SetEnabled(showCaret);
    if (showCaret) {
        RectTransform& rect = caret->Rect();
        rect.SetSizeDelta({1.f, 0.f});
        rect.SetAnchoredPosition({caretX - scroll, 0});
    }
    const bool showSelection = focused && buffer.HasSelection();
    selection->SetEnabled(showSelection);
    if (showSelection) {
        // The bars sit in the text area, which does not scroll, so the scroll is subtracted here.
        const float start = edge(buffer.SelectionStart()) - scroll;
        const float end = edge(buffer.SelectionEnd()) - scroll;
        RectTransform& rect = selection->Rect();
        rect.SetSizeDelta({end - start, 0.f});
        rect.SetAnchoredPosition({start, 0});
    }
}

}  // namespace brim
