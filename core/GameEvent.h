#pragma once
// Pop-up events: queued by the game, stepped by the tick, each showing at most one box.
#include <functional>
#include <memory>

#include "core/common/DataEnum.h"
#include "core/common/TempData.h"

struct PalyAdsInfo;

class GameEvent : public std::enable_shared_from_this<GameEvent> {
 public:
  GameEvent() = default;
  explicit GameEvent(float time) : delayTime(time) {}
  virtual ~GameEvent() = default;

  // Time left before the event is due, in seconds.
  float delayTime = 0.1f;

  GameEventType EventType() const { return eventType_; }
  EventPriority Priority() const { return priority_; }
  bool IsDone() const { return isDone_; }

  virtual void Stop() { isDone_ = true; }
  // Counts the delay down; once due, runs the event's own check.
  virtual bool Step(float dt);
  // True when the event showed its box.
  virtual bool Update() { return false; }

 protected:
  // The click handler for the event's box: calls E::BoxClick while the event lives and
  // answers 0 once it is gone (a box may outlive its event).
  template <class E>
  std::function<int(int)> BoxClickHandler() {
    std::weak_ptr<GameEvent> self = weak_from_this();
    return [self](int type) {
      if (auto e = std::static_pointer_cast<E>(self.lock())) return e->BoxClick(type);
      return 0;
    };
  }

  GameEventType eventType_ = GameEventType::event_null;
  EventPriority priority_ = EventPriority::low;
  bool isDone_ = false;
};

// The star-rank rise: offers the next rank once all its requirement terms are met.
class GameUpgradeTips : public GameEvent {
 public:
  GameUpgradeTips() { Setup(); }
  explicit GameUpgradeTips(float time) : GameEvent(time) { Setup(); }
  bool Update() override;
  int BoxClick(int type);

  // The reward offered in the open box.
  TempData addmoney;

 private:
  void Setup() {
    eventType_ = GameEventType::event_updateStar;
    priority_ = EventPriority::low;
  }
};

// The offline income: pays the profit, or twice the profit after a rewarded ad.
class OffLineProfit : public GameEvent {
 public:
  OffLineProfit() { Setup(); }
  explicit OffLineProfit(float time) : GameEvent(time) { Setup(); }
  bool Update() override;
  int BoxClick(int type);
  void PlayAdsCallBack(const PalyAdsInfo& info);

 private:
  void Setup() {
    eventType_ = GameEventType::event_offlineProfit;
    priority_ = EventPriority::low;
  }
  // Pays `times` × the offline profit once and closes the event.
  void Pay(int64_t times);
};

// The rating request.
class HaoPingEvent : public GameEvent {
 public:
  HaoPingEvent() { Setup(); }
  explicit HaoPingEvent(float time) : GameEvent(time) { Setup(); }
  bool Update() override;
  int BoxClick(int type);
  int64_t GetMoney() const;

 private:
  void Setup() {
    eventType_ = GameEventType::event_haoping;
    priority_ = EventPriority::very_low;
  }
};
