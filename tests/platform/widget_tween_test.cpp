// Tween timing: scale to a value over a duration, yoyo loops, sequences with intervals and
// callbacks, kill by id, inactive targets.
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <vector>

#include "platform/render/NullRenderer.h"
#include "platform/scene/Image.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"
#include "platform/tween/Tween.h"

using namespace platform::tween;
using platform::scene::Node;

namespace {

void Step(TweenManager& m, float seconds, float dt = 0.1f) {
  for (float t = 0; t < seconds - 1e-4f; t += dt) m.Update(dt);
}

TEST(Tween, ScaleToReachesTheTargetOverTheDuration) {
  TweenManager m;
  Node n;
  bool done = false;
  m.ScaleTo(&n, 0.8f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Step(m, 0.5f);
  EXPECT_NEAR(n.LocalScale().x, 0.9f, 1e-5);
  EXPECT_NEAR(n.LocalScale().y, 0.9f, 1e-5);
  EXPECT_FALSE(done);
  Step(m, 0.6f);
  EXPECT_FLOAT_EQ(n.LocalScale().x, 0.8f);
  EXPECT_TRUE(done);
  EXPECT_EQ(m.ActiveCount(), 0u);
}

TEST(Tween, DefaultEaseIsOutQuad) {
  TweenManager m;
  Node n;
  m.ScaleTo(&n, 0.0f, 1.0f);
  Step(m, 0.5f, 0.5f);
  EXPECT_NEAR(n.LocalScale().x, 0.25f, 1e-5);  // 1 - 0.75
}

TEST(Tween, YoyoLoopsGoThereAndBackAndForeverMeansForever) {
  TweenManager m;
  Node n;
  m.ScaleTo(&n, 0.8f, 1.0f).SetEase(Ease::Linear).SetLoops(999999999, LoopType::Yoyo).SetId("pulse");
  struct Probe {
    float after;  // seconds since start
    float scale;
  };
  const Probe probes[] = {{0.5f, 0.9f}, {1.0f, 0.8f}, {1.5f, 0.9f}, {2.0f, 1.0f}, {2.25f, 0.95f}};
  float t = 0;
  for (const Probe& p : probes) {
    Step(m, p.after - t, 0.05f);
    t = p.after;
    EXPECT_NEAR(n.LocalScale().x, p.scale, 1e-4) << "at " << p.after;
  }
  // An hour later it is still pulsing.
  Step(m, 3600, 0.5f);
  EXPECT_TRUE(m.IsTweening("pulse"));
  // A count of 2 yoyo loops ends back at the start.
  Node k;
  bool done = false;
  m.ScaleTo(&k, 2.0f, 1.0f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { done = true; });
  Step(m, 2.5f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(k.LocalScale().x, 1.0f);
}

TEST(Tween, KillByIdStopsWithoutRunningTheEnd) {
  TweenManager m;
  Node n;
  int hides = 0;
  auto show = [&] {
    m.Kill("showId");
    m.CreateSequence().AppendInterval(1.5f).AppendCallback([&] { ++hides; }).SetId("showId");
  };
  show();
  Step(m, 1.0f);
  show();  // a second toast 1 s later: the first hide never runs
  Step(m, 1.0f);
  EXPECT_EQ(hides, 0);
  Step(m, 0.6f);
  EXPECT_EQ(hides, 1);
  EXPECT_FALSE(m.IsTweening("showId"));
  // Killing a scale tween leaves the scale where it was.
  m.ScaleTo(&n, 0.0f, 1.0f).SetEase(Ease::Linear).SetId("k");
  Step(m, 0.5f);
  EXPECT_EQ(m.Kill("k"), 1);
  Step(m, 1.0f);
  EXPECT_NEAR(n.LocalScale().x, 0.5f, 1e-5);
  EXPECT_EQ(m.Kill("k"), 0);
}

TEST(Tween, SequenceOfScaleStepsLoopsAndRestartsFromItsFirstValues) {
  TweenManager m;
  Node dot;
  dot.SetActive(false);  // runs on inactive targets too
  int loopsSeen = 0;
  m.CreateSequence()
      .AppendScale(&dot, 0.8f, 1.0f, Ease::Linear)
      .AppendScale(&dot, 1.0f, 1.0f, Ease::Linear)
      .AppendCallback([&] { ++loopsSeen; })
      .SetLoops(999999999)
      .SetId("red");
  const float probes[][2] = {{0.5f, 0.9f}, {1.0f, 0.8f}, {1.5f, 0.9f}, {2.5f, 0.9f}, {3.0f, 0.8f}};
  float t = 0;
  for (auto& p : probes) {
    Step(m, p[0] - t, 0.05f);
    t = p[0];
    EXPECT_NEAR(dot.LocalScale().x, p[1], 1e-4) << "at " << p[0];
  }
  EXPECT_EQ(loopsSeen, 1);
  // A big frame still passes each loop's callback.
  m.Update(10.0f);
  EXPECT_EQ(loopsSeen, 6);
  m.Kill("red");
  EXPECT_EQ(m.ActiveCount(), 0u);
}

TEST(Tween, CallbacksMayKillAndStartTweensWhileUpdating) {
  TweenManager m;
  Node n;
  int second = 0;
  m.CreateSequence().AppendCallback([&] {
    m.Kill("other");
    m.CreateSequence().AppendInterval(0.2f).AppendCallback([&] { ++second; });
  });
  m.CreateSequence().AppendInterval(0.1f).AppendCallback([&] { second += 100; }).SetId("other");
  Step(m, 1.0f);
  EXPECT_EQ(second, 1);
}

TEST(Tween, DestroyedTargetsEndTheirTweens) {
  TweenManager m;
  auto n = std::make_unique<Node>();
  m.ScaleTo(n.get(), 2.0f, 1.0f).SetLoops(-1, LoopType::Yoyo);
  Step(m, 0.3f);
  n.reset();
  EXPECT_EQ(m.ActiveCount(), 0u);
  Step(m, 0.3f);
}

// An endless pulse under a full-screen opaque panel, or hidden, rests and asks for no frames;
// uncovered it runs again. Tweens that end, or that call back, always run.
TEST(Tween, AnEndlessPulseOutOfSightRestsAndAsksForNoFrames) {
  platform::scene::Scene scene(108, 192);
  platform::render::NullRenderer r(108, 192);
  Node* button = scene.Root()->CreateChild("button");
  button->SetSizeDelta({300, 100});
  button->AddComponent<platform::scene::Image>();
  Node* cover = scene.Root()->CreateChild("cover");
  cover->SetAnchors({0, 0}, {1, 1});
  cover->SetSizeDelta({0, 0});
  cover->AddComponent<platform::scene::Image>();
  cover->SetActive(false);
  TweenManager m;
  m.ScaleTo(button, 1.2f, 0.5f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
  // The same pulse on a node outside any scene, always in sight: the resting one keeps time.
  Node twin;
  TweenManager free;
  free.ScaleTo(&twin, 1.2f, 0.5f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
  auto step = [&](float dt) {
    m.Update(dt);
    free.Update(dt);
  };
  scene.Draw(r);
  EXPECT_TRUE(m.NeedsFrame());
  step(0.25f);
  const float pulsing = button->LocalScale().x;
  EXPECT_GT(pulsing, 1.0f);
  scene.Draw(r);

  cover->SetActive(true);
  scene.Draw(r);
  EXPECT_FALSE(m.NeedsFrame());
  step(0.1f);
  EXPECT_FLOAT_EQ(button->LocalScale().x, pulsing);
  EXPECT_FALSE(scene.NeedsRedraw());

  // A tween that ends, or one that calls back, runs under the panel too.
  Node* other = scene.Root()->CreateChild("other");
  other->SetAsFirstSibling();
  other->SetSizeDelta({50, 50});
  other->AddComponent<platform::scene::Image>();
  scene.Draw(r);
  m.ScaleTo(other, 2.0f, 1.0f);
  EXPECT_TRUE(m.NeedsFrame());
  step(1.0f);
  EXPECT_FLOAT_EQ(other->LocalScale().x, 2.0f);
  int calls = 0;
  m.CreateSequence().AppendScale(other, 1.0f, 0.2f).AppendCallback([&] { ++calls; }).SetLoops(kInfiniteLoops);
  scene.Draw(r);
  EXPECT_TRUE(m.NeedsFrame());
  step(0.3f);
  EXPECT_EQ(calls, 1);
  m.KillTarget(other);

  cover->SetActive(false);
  scene.Draw(r);
  EXPECT_TRUE(m.NeedsFrame());
  step(0.1f);
  EXPECT_NE(button->LocalScale().x, pulsing);
  EXPECT_FLOAT_EQ(button->LocalScale().x, twin.LocalScale().x);
  button->SetActive(false);
  scene.Draw(r);
  EXPECT_FALSE(m.NeedsFrame());
}

// With an ambient frame rate, an endless pulse in sight shows a new value only at that rate,
// keeping its time in between, and says when its next value is due instead of asking for every
// frame; a tween that ends still asks for every frame.
TEST(Tween, AnAmbientFrameRateStepsPulsesAtThatRate) {
  TweenManager m;
  TweenManager free;
  m.SetAmbientFrameRate(20.0f);
  Node n, twin;
  m.ScaleTo(&n, 1.2f, 0.5f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
  free.ScaleTo(&twin, 1.2f, 0.5f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
  EXPECT_FALSE(m.NeedsFrame());
  EXPECT_DOUBLE_EQ(m.NextAmbientFrameIn(), 0.0);
  int changes = 0;
  float last = n.LocalScale().x;
  for (int f = 0; f < 60; ++f) {  // a second at 60 frames a second
    m.Update(1.0f / 60.0f);
    free.Update(1.0f / 60.0f);
    if (n.LocalScale().x != last) {
      ++changes;
      last = n.LocalScale().x;
      EXPECT_FLOAT_EQ(last, twin.LocalScale().x) << f;
    }
    EXPECT_LE(m.NextAmbientFrameIn(), 0.05 + 1e-6);
  }
  EXPECT_GE(changes, 19);
  EXPECT_LE(changes, 21);
  Node k;
  m.ScaleTo(&k, 2.0f, 1.0f);
  EXPECT_TRUE(m.NeedsFrame());
  m.KillAll();
  EXPECT_EQ(m.NextAmbientFrameIn(), std::numeric_limits<double>::infinity());
}

// Stepped at an ambient rate, a pulse shows the values at whole steps of its time whatever the
// frame times were: every cycle shows the same few values (a kept drawing of each serves again).
TEST(Tween, AnAmbientPulseShowsTheSameValuesInEveryCycle) {
  TweenManager m;
  m.SetAmbientFrameRate(20.0f);
  Node n;
  m.ScaleTo(&n, 0.8f, 1.0f).SetLoops(kInfiniteLoops, LoopType::Yoyo);
  // Values a stretch of uneven frames shows, rounded only to tell them apart.
  auto shown = [&](int frames, float jitter) {
    std::set<float> values;
    for (int f = 0; f < frames; ++f) {
      m.Update(1.0f / 60.0f + jitter * static_cast<float>((f * 7) % 5 - 2));
      values.insert(n.LocalScale().x);
    }
    return values;
  };
  const std::set<float> first = shown(240, 0.0f);
  const std::set<float> later = shown(600, 0.0013f);
  // Two seconds to a cycle (there and back), twenty steps each way: 21 values.
  EXPECT_LE(first.size(), 21u);
  EXPECT_GE(first.size(), 19u);
  for (float v : later) EXPECT_TRUE(first.contains(v)) << v;
}

}  // namespace
