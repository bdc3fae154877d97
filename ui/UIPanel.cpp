/*
 * Creates a panel's root node and shows or hides it. ShowPanel and HidePanel attach a root without
 * a canvas if there is none yet, so neither needs AttachRoot to be called first.
 */
#include "ui/UIPanel.h"

#include <filesystem>

#include "core/GameManager.h"
#include "platform/layout/Layout.h"
#include "ui/ScroViewList.h"
#include "ui/UiCommon.h"

void UIPanel::AttachRoot(platform::scene::Node* canvas) {
  // Must come before LoadPanel, which may meet the list components in the layout.
  RegisterUiComponents();
  // A panel with a layout file gets its widget tree from it; others start as an empty node.
  std::error_code ec;
  const std::string file = platform::layout::LayoutFolder() + "/" + className_ + ".xml";
  // With `ec`, a file system error counts as no file instead of throwing. A failed load also falls
  // through to the empty node.
  if (std::filesystem::exists(file, ec)) {
    if (platform::scene::Node* n = platform::layout::LoadPanel(className_, canvas)) {
      n->SetName(className_);
      if (canvas) {
        root_ = n;
      } else {
        ownRoot_.reset(n);
        root_ = n;
      }
      return;
    }
  }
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

void UIPanel::BackToMain() {
  ui::PlaySound(SoundType::SoundType_back);
  if (GameManager::Instance) GameManager::Instance->UpdateInfo();
  Hide();
}
