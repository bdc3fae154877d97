/*
 * Registers the time source, tick driver and data with GameManager before Init runs, and withdraws
 * each pointer before its object is destroyed.
 */
#include "tests/support/GameDataFixture.h"

#include "core/GameManager.h"

GameDataFixture::GameDataFixture(bool initNewGame) {
  net_ = std::make_unique<NetWorkTime>();
  net_->UseLocalTime();
  turn_ = std::make_unique<TurnBased>();
  data_ = std::make_unique<GameDataManager>();
  GameManager::SetComponents(net_.get(), turn_.get(), data_.get());
  if (initNewGame) data_->Init();
}

void GameDataFixture::Restart() {
  GameManager::SetComponents(net_.get(), turn_.get(), nullptr);
  // The old data goes before its successor is built, so two never exist together.
  data_.reset();
  data_ = std::make_unique<GameDataManager>();
  GameManager::SetComponents(net_.get(), turn_.get(), data_.get());
  data_->Init();
}

GameDataFixture::~GameDataFixture() {
  GameManager::SetComponents(nullptr, nullptr, nullptr);
  data_.reset();
  turn_.reset();
  net_.reset();
}
