#pragma once
// A panel: binds its widgets once, then shows and hides.
class IUIManager {
 public:
  virtual ~IUIManager() = default;
  virtual void Init() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};
