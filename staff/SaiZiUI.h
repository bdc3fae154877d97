/*
 * Declares the dice panel with its stake limits, its play state and the widgets it drives. The
 * widget pointers are filled by Init, and the play state changes through SetDuBoState, which
 * BeginRandom calls once the point is drawn.
 */
#pragma once
// The dice game panel: a stake field kept within 50,000 .. 99,999,999,999, the small side
// (points 1 to 3) or the big side (4 to 6), begin and back buttons, and the roll of one die.
// The panel moves no money.
#include <cstdint>

#include "ui/UIPanel.h"

namespace platform::scene {
class Toggle;
class InputField;
}  // namespace platform::scene

enum class DuBoState : int32_t { DuBoState_ready = 0, DuBoState_ing = 1, DuBoState_end = 2 };

class SaiZiUI : public UIPanel {
 public:
  SaiZiUI() : UIPanel("SaiZiUI") {}
  void Init() override;
  void Show() override;

  static int32_t MinMoney() { return 50000; }
  // Needs 64 bits, as the limit is far above the 32-bit maximum of 2,147,483,647; stakes are
  // therefore passed as int64_t throughout.
  static int64_t MaxMoney() { return 99999999999LL; }

  void SetSelPoint(int index);
  int GetSetPoint() const;
  platform::scene::Toggle* GetTogByIndex(int index) const;
  bool IsCaiZhong(int randp) const;
  int64_t GetInputMoney() const;
  void UpdateInPutNum(int64_t inputnum);
  void EndInputNumEvent();
  void BeginClick(int type);
  void RandomMoneyClick();
  void BackClick();
  void BeginRandom();
  void SetDuBoState(DuBoState state);
  void UpdateMoney() {}

  DuBoState PlayState() const { return playstate; }
  int32_t RandomPoint() const { return randomPoint; }
  int32_t CurIndex() const { return curindex; }

 private:
  // The node pointers are null until Init has found the panel's children.
  platform::scene::Node* titletext = nullptr;
  platform::scene::Node* destext = nullptr;
  platform::scene::Node* deposittext = nullptr;
  platform::scene::Node* firststeptext = nullptr;
  platform::scene::Node* secondsteptext = nullptr;
  platform::scene::Node* inputtipstext = nullptr;
  platform::scene::Node* smalltext = nullptr;
  platform::scene::Node* bigttext = nullptr;
  platform::scene::Node* begintext = nullptr;
  platform::scene::InputField* inputfield = nullptr;
  platform::scene::Node* backBtn = nullptr;
  platform::scene::Node* beginBtn = nullptr;
  platform::scene::Node* pointText = nullptr;
  platform::scene::Node* resultText = nullptr;
  platform::scene::Node* blackNode = nullptr;
  platform::scene::Node* selpointsnode = nullptr;
  // The side last passed to SetSelPoint, which Show applies again; the side that counts for a roll
  // is read from the toggles instead.
  int32_t curindex = 1;
  DuBoState playstate = DuBoState::DuBoState_ready;
  // Reads 1 until the first BeginRandom, so it is a real result only after a roll.
  int32_t randomPoint = 1;
  int32_t randomSize = 10;
  int32_t curpoint = 0;
  float stepTime = 0.1f;
  float curStep = 0.0f;
};
