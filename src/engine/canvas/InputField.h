#pragma once
// InputField: a box the player types into. Pressing it takes the keyboard (and puts the caret where it was
// pressed); pressing anywhere else, or Enter on a single line, lets it go. While it has the keyboard it
// shows a blinking caret and the selection, takes typed text, Backspace and Delete, the arrows, Home and
// End (with Shift to select), Ctrl+A, and copy, cut and paste through the clipboard. A character limit and
// a validation callback decide what may go in, pasted text included. Typed text shows as typed: tags in
// it are not markup.
//
// The field builds its own parts under it: a clipped text area holding the text, a placeholder shown
// while the field is empty, the selection highlight and the caret. The font and sizes are the owner's.
//   onValueChanged  after every change the player made;
//   onSubmit        Enter;
//   onEndEdit       the field let go of the keyboard (by Enter, a press elsewhere, or Unfocus).

#include <memory>
#include <string>

#include "base/Signal.h"
#include "engine/canvas/Selectable.h"
#include "engine/canvas/TextEditBuffer.h"
#include "engine/input/Key.h"
#include "engine/text/Font.h"

namespace brim {

class UIImage;
class UIText;
class RectTransform;

class InputField : public Selectable, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    Signal<const std::string&> onValueChanged;
    Signal<const std::string&> onSubmit;
    Signal<const std::string&> onEndEdit;

    std::string Text() const { return buffer.Text(); }
    // As code sets it: the limit applies, the validator does not, no event is raised.
    void SetText(std::string_view inText);
    void SetCharacterLimit(std::size_t inLimit);
    std::size_t CharacterLimit() const { return buffer.CharacterLimit(); }
    void SetValidator(TextEditBuffer::Validator inValidator) { buffer.SetValidator(std::move(inValidator)); }
    // Read-only fields show their text and let it be selected and copied, not changed.
    void SetReadOnly(bool inOn) { readOnly = inOn; }
    bool ReadOnly() const { return readOnly; }
    void SetPlaceholder(std::string inText);

    void SetFont(std::shared_ptr<const Font> inFont);
    void SetFontSize(float inSize);
    void SetTextColor(Color inColor);
    // Space between the field's edges and its text.
    void SetPadding(float inHorizontal, float inVertical);

    bool IsFocused() const { return focused; }
    void Focus();
    void Unfocus();

    const TextEditBuffer& Buffer() const { return buffer; }
    UIText& TextComponent();
    UIText& PlaceholderComponent();

    void OnPointerDown(const PointerEventData& inEvent) override;
    void OnBeginDrag(const PointerEventData& inEvent) override;
    void OnDrag(const PointerEventData& inEvent) override;
    void OnEndDrag(const PointerEventData&) override {}

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Build();
    void HandleKey(Key inKey, std::uint8_t inModifiers);
    void Changed();
    // The caret index nearest a window pixel.
    std::size_t IndexAt(glm::vec2 inScreen);
    void ShowText();
    void PlaceCaretAndSelection();

    TextEditBuffer buffer;
    bool readOnly = false;
    bool focused = false;
    bool pressedThisStep = false;
    float blink = 0;
    float scroll = 0;  // how far the text is moved left to keep the caret in view
    glm::vec2 padding{6.f, 2.f};
    Color caretColor = Color::Black();
    Handle<RectTransform> area;
    Handle<UIText> text;
    Handle<UIText> placeholder;
    Handle<UIImage> caret;
    Handle<UIImage> selection;
};

}  // namespace brim
