// Button, Toggle, Slider and InputField.
#include <algorithm>
#include <cmath>

#include "platform/scene/Button.h"
#include "platform/scene/Image.h"
#include "platform/scene/InputField.h"
#include "platform/scene/Slider.h"
#include "platform/scene/Text.h"
#include "platform/scene/Toggle.h"
#include "platform/text/RichText.h"

namespace platform::scene {

// ---------------------------------------------------------------- Button

Graphic* Button::TargetGraphic() const {
  if (target_) return target_;
  return GetNode() ? GetNode()->GetComponent<Graphic>() : nullptr;
}

// Shows the current state in one of two ways. An Image with a disabledSprite swaps its sprite
// while disabled and keeps the normal tint; any other target is only tinted.
void Button::ApplyTint() {
  Graphic* g = TargetGraphic();
  if (!g) return;
  auto* img = disabledSprite.empty() ? nullptr : dynamic_cast<Image*>(g);
  if (img && !interactable_) {
    // Without this test a second call while disabled would store the disabled sprite as the one to
    // return to.
    if (img->SpritePath() != disabledSprite) {
      enabledSprite_ = img->SpritePath();
      img->SetSprite(disabledSprite);
    }
    g->SetTint(normalTint);
    return;
  }
  // Restores the sprite only while the disabled one is still showing, so a sprite set in the
  // meantime is kept.
  if (img && img->SpritePath() == disabledSprite && !enabledSprite_.empty()) img->SetSprite(enabledSprite_);
  g->SetTint(!interactable_ ? disabledTint : pressed_ ? pressedTint : normalTint);
}

void Button::SetInteractable(bool on) {
  interactable_ = on;
  // A press under way is forgotten, so that enabling the button again doesn't show it pressed.
  if (!on) pressed_ = false;
  ApplyTint();
}

void Button::OnPointerDown(const PointerEvent&) {
  if (!interactable_) return;
  pressed_ = true;
  ApplyTint();
}

void Button::OnPointerUp(const PointerEvent&) {
  pressed_ = false;
  ApplyTint();
}

void Button::OnClick(const PointerEvent&) {
  if (!interactable_ || !Enabled()) return;
  // Every binding of the click runs (also when an earlier one hid the button).
  GetNode()->DispatchAll(bindings_, UiEvent{});
  onClick_.Invoke();
}

// ---------------------------------------------------------------- Toggle

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : members_)
    if (t->IsOn()) out.push_back(t);
  return out;
}

ToggleGroup::~ToggleGroup() {
  // Toggles may outlive their group; clearing their pointers keeps their destructors from reaching
  // into a destroyed one.
  for (Toggle* t : members_) t->group_ = nullptr;
}

Toggle::~Toggle() {
  if (group_)
    group_->members_.erase(std::remove(group_->members_.begin(), group_->members_.end(), this), group_->members_.end());
}

// Set refuses to switch off a group's last on toggle, so the rule is lifted for the loop and put
// back after it. The loop runs over a copy because the handlers it triggers may change the
// membership.
void ToggleGroup::SetAllTogglesOff() {
  bool keep = allowSwitchOff;
  allowSwitchOff = true;
  auto copy = members_;
  for (Toggle* t : copy) t->SetIsOn(false);
  allowSwitchOff = keep;
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (group_)
    group_->members_.erase(std::remove(group_->members_.begin(), group_->members_.end(), this), group_->members_.end());
  group_ = g;
  if (group_) {
    // Joining must come before the others are switched off: Set lets them go off only because it
    // finds this toggle, already on, among the members.
    group_->members_.push_back(this);
    if (isOn_)
      for (Toggle* t : group_->members_)
        if (t != this && t->isOn_) t->Set(false, true);
  }
}

// A copied toggle carries the original's pointers but is not in a member list. The group is
// therefore set without removing an old registration, and the copy is registered here for the
// first time.
void Toggle::RemapReferences(const CloneMap& map) {
  checkmark_ = map.Map(checkmark_);
  ToggleGroup* g = map.Map(group_);
  group_ = nullptr;
  if (g) {
    group_ = g;
    g->members_.push_back(this);
  }
}

void Toggle::SetCheckmark(Graphic* g) {
  checkmark_ = g;
  UpdateCheckmark();
}

void Toggle::UpdateCheckmark() {
  if (checkmark_) checkmark_->SetEnabled(isOn_);
}

void Toggle::SetInteractable(bool on) { interactable_ = on; }

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  // Only a notifying change can be refused; SetIsOnWithoutNotify may leave the group with none on.
  // With A on and B off, a tap on A is refused, while a tap on B goes on to switch A off below.
  if (!on && group_ && !group_->allowSwitchOff && notify) {
    // The on toggle of a group that may not be switched off stays on.
    bool otherOn = false;
    for (Toggle* t : group_->members_)
      if (t != this && t->isOn_) otherOn = true;
    if (!otherOn) return;
  }
  isOn_ = on;
  UpdateCheckmark();
  MarkChanged();
  // This toggle is already on when the others go off, and their handlers run before its own. The
  // loop uses a copy of the list since those handlers may change the group.
  if (on && group_)
    for (Toggle* t : std::vector<Toggle*>{group_->members_})
      if (t != this && t->isOn_) {
        t->isOn_ = false;
        t->UpdateCheckmark();
        if (notify) t->Notify();
      }
  if (notify) Notify();
}

void Toggle::Notify() {
  UiEvent e;
  e.on = isOn_;
  GetNode()->DispatchAll(bindings_, e);
}

void Toggle::OnClick(const PointerEvent&) {
  if (!interactable_ || !Enabled()) return;
  SetIsOn(!isOn_);
}

// ---------------------------------------------------------------- Slider

float Slider::Clean(float v) const {
  // NaN must go first, because std::clamp would let it through.
  if (std::isnan(v)) v = min_;
  // Minimum and maximum may be given in reverse, but std::clamp needs its lower bound first.
  float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  v = Clean(v);
  // The visuals are refreshed even for an equal value, since the range may have changed: 5 in
  // 0..10 sits at 0.5, but at 0.25 once the maximum is 20.
  if (v == value_) {
    UpdateVisuals();
    return;
  }
  value_ = v;
  UpdateVisuals();
  if (!notify) return;
  UiEvent e;
  e.value = value_;
  GetNode()->DispatchAll(bindings_, e);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
// Setting the old value again fits it to the new range. Handlers run only if that changes it:
// raising the minimum to 5 turns a 3 into 5 and reports it.
void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero. Reversed limits work, as both differences are negative: 8
  // between 10 and 0 gives -2 / -10 = 0.2.
  if (max_ == min_) return 0.0f;
  return std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) { SetValue(min_ + (max_ - min_) * std::clamp(n, 0.0f, 1.0f)); }

void Slider::UpdateVisuals() {
  float n = NormalizedValue();
  if (fill_) fill_->SetAnchorMax({n, fill_->AnchorMax().y});
  if (handle_) {
    handle_->SetAnchorMin({n, handle_->AnchorMin().y});
    handle_->SetAnchorMax({n, handle_->AnchorMax().y});
  }
  MarkChanged();
}

void Slider::SetFromPointer(Vec2 p) {
  Node* n = GetNode();
  // The track is the fill's parent when there is a fill, else the slider's own rect.
  Node* track = fill_ && fill_->Parent() ? fill_->Parent() : n;
  Rect r = track->WorldRect();
  if (r.width <= 0) return;
  // For a track starting at 100 and 200 wide, a pointer at 150 gives 0.25. Positions beyond the
  // ends are clamped, so a drag past the track stays at its limit.
  SetNormalizedValue((p.x - r.x) / r.width);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  if (interactable_ && Enabled()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (interactable_ && Enabled()) SetFromPointer(e.position);
}

// ---------------------------------------------------------------- InputField

std::string InputField::Accept(std::string_view utf8, std::size_t existing) const {
  // `existing` is the number of code points already in the text, and the limit counts both
  // together; a limit of 0 or less means none. With a limit of 5 and 3 present, "XYZ" is shortened
  // to "XY".
  std::string out;
  std::size_t count = existing;
  for (char32_t cp : text::DecodeUtf8(utf8)) {
    if (limit_ > 0 && count >= static_cast<std::size_t>(limit_)) break;
    if (cp == U'\n' || cp == U'\r') continue;
    if (contentType_ == ContentType::IntegerNumber) {
      bool digit = cp >= U'0' && cp <= U'9';
      // A minus sign only in front.
      bool minus = cp == U'-' && existing == 0 && out.empty() && caret_ == 0;
      // Refused characters are skipped and the rest kept, so "-1-2" put into an empty integer
      // field becomes "-12".
      if (!digit && !minus) continue;
    }
    text::AppendUtf8(out, cp);
    ++count;
  }
  return out;
}

void InputField::SetText(std::string t) {
  int keepCaret = caret_;
  // Accept allows a minus only with the caret at 0, so the caret is moved there for the check and
  // put back in case the text turns out unchanged.
  caret_ = 0;
  std::string clean = Accept(t, 0);
  caret_ = keepCaret;
  if (clean == text_) return;
  text_ = std::move(clean);
  caret_ = static_cast<int>(text::CodePointCount(text_));
  Refresh();
}

void InputField::SetTextComponent(Text* t) {
  textComponent_ = t;
  if (t) t->SetRichText(false);
  Refresh();
}

// Pushes the state to the text component. A composition is spliced in at the caret for display
// only and does not enter text_: "abcd" with caret 2 and composition "X" shows "abXcd".
void InputField::Refresh() {
  if (textComponent_) {
    textComponent_->SetRichText(false);
    std::string shown = text_;
    if (!composition_.empty()) {
      auto cps = text::DecodeUtf8(text_);
      std::string s;
      for (int i = 0; i < static_cast<int>(cps.size()); ++i) {
        if (i == caret_) s += composition_;
        text::AppendUtf8(s, cps[static_cast<std::size_t>(i)]);
      }
      // The loop never reaches a caret at the end of the text, so the composition is appended
      // here.
      if (caret_ >= static_cast<int>(cps.size())) s += composition_;
      shown = s;
    }
    textComponent_->SetText(shown);
    if (Node* tn = textComponent_->GetNode()) {
      // Text too wide for its node is aligned right so that its end stays in view. The former
      // alignment is saved only on the change to wide; saving it at each refresh would overwrite
      // it with MiddleRight.
      const bool wide = textComponent_->PreferredWidth() > tn->Width() + 0.5f;
      if (wide && !scrolled_) {
        restingAlignment_ = textComponent_->Alignment();
        textComponent_->SetAlignment(TextAnchor::MiddleRight);
      } else if (!wide && scrolled_) {
        textComponent_->SetAlignment(restingAlignment_);
      }
      scrolled_ = wide;
    }
  }
  if (placeholder_) placeholder_->SetEnabled(text_.empty() && composition_.empty());
  MarkChanged();
}

void InputField::Focus() {
  if (focused_) return;
  focused_ = true;
  // Existing text starts out selected as a whole, so the first input or deletion replaces or
  // removes all of it.
  selectAll_ = !text_.empty();
  caret_ = static_cast<int>(text::CodePointCount(text_));
  MarkChanged();
}

void InputField::EndEdit() {
  if (!focused_) return;
  // Cleared before the handlers run, so an EndEdit called from one of them returns at once. An
  // unfinished composition is dropped and not reported.
  focused_ = false;
  selectAll_ = false;
  composition_.clear();
  Refresh();
  UiEvent e;
  e.text = text_;
  GetNode()->DispatchAll(bindings_, e);
}

void InputField::InsertText(std::string_view utf8) {
  if (!focused_) return;
  composition_.clear();
  // The selection is removed before Accept runs, so its characters don't count towards the limit
  // and a leading minus is possible again.
  if (selectAll_) {
    text_.clear();
    caret_ = 0;
    selectAll_ = false;
  }
  std::string add = Accept(utf8, text::CodePointCount(text_));
  if (add.empty()) {
    // Even when nothing was accepted, the composition or the selected text may just have gone, so
    // the display must follow.
    Refresh();
    return;
  }
  auto cps = text::DecodeUtf8(text_);
  std::string s;
  int c = std::clamp(caret_, 0, static_cast<int>(cps.size()));
  for (int i = 0; i < c; ++i) text::AppendUtf8(s, cps[static_cast<std::size_t>(i)]);
  s += add;
  for (std::size_t i = static_cast<std::size_t>(c); i < cps.size(); ++i) text::AppendUtf8(s, cps[i]);
  text_ = std::move(s);
  // The caret counts code points, not bytes, and ends up after the insertion: "XY" put into "abcd"
  // at 2 leaves it at 4.
  caret_ = c + static_cast<int>(text::CodePointCount(add));
  Refresh();
}

void InputField::SetComposition(std::string composition) {
  if (!focused_) return;
  // An empty composition leaves the selection alone; only real input replaces the selected text.
  if (selectAll_ && !composition.empty()) {
    text_.clear();
    caret_ = 0;
    selectAll_ = false;
  }
  composition_ = std::move(composition);
  Refresh();
}

void InputField::Backspace() {
  if (!focused_) return;
  if (selectAll_) {
    selectAll_ = false;
    text_.clear();
    caret_ = 0;
    Refresh();
    return;
  }
  auto cps = text::DecodeUtf8(text_);
  if (caret_ <= 0 || cps.empty()) return;
  int c = std::min(caret_, static_cast<int>(cps.size()));
  // Removes the whole code point before the caret, however many bytes it takes in UTF-8.
  cps.erase(cps.begin() + (c - 1));
  std::string s;
  for (char32_t cp : cps) text::AppendUtf8(s, cp);
  text_ = std::move(s);
  caret_ = c - 1;
  Refresh();
}

void InputField::Delete() {
  if (!focused_) return;
  if (selectAll_) {
    Backspace();
    return;
  }
  auto cps = text::DecodeUtf8(text_);
  if (caret_ >= static_cast<int>(cps.size())) return;
  // The caret stays where it is, as the character removed is the one after it.
  cps.erase(cps.begin() + caret_);
  std::string s;
  for (char32_t cp : cps) text::AppendUtf8(s, cp);
  text_ = std::move(s);
  Refresh();
}

void InputField::MoveCaret(int delta) {
  selectAll_ = false;
  caret_ = std::clamp(caret_ + delta, 0, static_cast<int>(text::CodePointCount(text_)));
  MarkChanged();
}

void InputField::CaretHome() { MoveCaret(-caret_); }
void InputField::CaretEnd() { MoveCaret(static_cast<int>(text::CodePointCount(text_)) - caret_); }

void InputField::RemapReferences(const CloneMap& map) {
  textComponent_ = map.Map(textComponent_);
  placeholder_ = map.Map(placeholder_);
}

void InputField::OnClick(const PointerEvent&) {
  if (interactable_ && Enabled()) Focus();
}

void InputField::Draw(DrawContext& ctx) {
  if (!focused_ || !textComponent_ || !textComponent_->GetNode()) return;
  Node* tn = textComponent_->GetNode();
  Rect r = tn->WorldRect();
  auto cps = text::DecodeUtf8(text_);
  std::string before;
  // The caret stands after the text before it plus the composition, so that prefix is measured to
  // find its x.
  for (int i = 0; i < caret_ && i < static_cast<int>(cps.size()); ++i)
    text::AppendUtf8(before, cps[static_cast<std::size_t>(i)]);
  before += composition_;
  float size = textComponent_->FontSize();
  float x = text::CurrentMeasurer().MeasureWidth(before, size) * tn->WorldScale().x;
  float lh = text::CurrentMeasurer().LineHeight(size) * tn->WorldScale().y;
  int a = static_cast<int>(textComponent_->Alignment());
  float lineW = text::CurrentMeasurer().MeasureWidth(text::PlainText(textComponent_->GetText(), false), size) *
                tn->WorldScale().x;
  // Uses the same column and row factors as Text::Draw so that the caret lines up with the glyphs.
  // For a right-aligned line of 140 in a rect of 100 starting at 0, left is -40, and a caret at
  // the end lands on 100, the rect's right edge.
  float left = r.x + (r.width - lineW) * static_cast<float>(a % 3) * 0.5f;
  float top = r.yMax() - (r.height - lh) * static_cast<float>(a / 3) * 0.5f;
  Rect caret{left + x, top - lh, 3.0f, lh};
  ctx.renderer->FillRect(ctx.ToPixels(caret), ToRgba8(textComponent_->GetColor()));
}

}  // namespace platform::scene
