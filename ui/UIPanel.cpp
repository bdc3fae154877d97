#include "ui/UIPanel.h"

void UIPanel::AttachRoot(platform::scene::Node* canvas) {
  if (canvas) {
    root_ = canvas->CreateChild(className_);
  } else {
    ownRoot_ = std::make_unique<platform::scene::Node>(className_);
    root_ = ownRoot_.get();
  }
}

void UIPanel::ShowPanel() {
  if (!root_) AttachRoot(nullptr);
  root_->SetActive(true);
  root_->SetAsLastSibling();
}

void UIPanel::HidePanel() {
  if (!root_) AttachRoot(nullptr);
  root_->SetActive(false);
}
