#pragma once
// InputField: editable single-line text with a caret, content types (standard, integer),
// character limit (0 = none), placeholder, end-of-edit handlers (Enter or focus loss) and IME
// composition. The shown text goes to a Text widget with rich text off (typed text is literal).
#include <string>
#include <vector>

#include "platform/scene/Graphic.h"
#include "platform/scene/Pointer.h"
#include "platform/scene/Text.h"

namespace platform::scene {

class Text;

class InputField : public ComponentOf<InputField, Graphic>, public PointerReceiver {
 public:
  enum class ContentType { Standard, IntegerNumber };

  InputField() { SetRaycastTarget(false); }

  const std::string& GetText() const { return text_; }
  // Sets the text (cut to the limit and, for integers, to the accepted characters); caret to end.
  void SetText(std::string text);

  void SetContentType(ContentType t) { contentType_ = t; }
  void SetCharacterLimit(int limit) { limit_ = limit < 0 ? 0 : limit; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }

  Text* TextComponent() const { return textComponent_; }
  void SetTextComponent(Text* t);
  Text* Placeholder() const { return placeholder_; }
  void SetPlaceholder(Text* t) {
    placeholder_ = t;
    Refresh();
  }

  std::vector<EventBinding>& EndEditBindings() { return bindings_; }
  const std::vector<EventBinding>& EndEditBindings() const { return bindings_; }
  void AddEndEditBinding(std::string handler, int arg = 0) { bindings_.push_back({std::move(handler), arg}); }

  // ---- editing (driven by the input system) ----
  bool IsFocused() const { return focused_; }
  // Focus selects all, so the first typed text replaces the old one.
  void Focus();
  // Ends editing: fires the end-of-edit handlers with the text.
  void EndEdit();
  void InsertText(std::string_view utf8);
  void SetComposition(std::string composition);
  void Backspace();
  void Delete();
  void MoveCaret(int delta);
  void CaretHome();
  void CaretEnd();

  bool AcceptsPress() const override { return interactable_; }
  void OnClick(const PointerEvent&) override;

  void Draw(DrawContext& ctx) override;  // the caret while focused

  void RemapReferences(const CloneMap& map) override;
  void OnAttached() override { Refresh(); }

 private:
  std::string Accept(std::string_view utf8, std::size_t existingCount) const;
  void Refresh();
  std::vector<EventBinding> bindings_;
  Text* textComponent_ = nullptr;
  Text* placeholder_ = nullptr;
  std::string text_;
  std::string composition_;
  ContentType contentType_ = ContentType::Standard;
  int limit_ = 0;
  int caret_ = 0;  // in code points
  bool focused_ = false;
  bool selectAll_ = false;
  bool interactable_ = true;
  // The text is aligned to the right while it is wider than the field, so its end (where the
  // caret is) stays in view; the field's mask clips the start.
  bool scrolled_ = false;
  TextAnchor restingAlignment_ = TextAnchor::MiddleLeft;
};

}  // namespace platform::scene
