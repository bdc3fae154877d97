#pragma once
// Grid layout group: places the active children in cells of a fixed size (settable at run time)
// with spacing, from a start corner, row by row; the column count comes from the constraint or,
// when flexible, from the width. Inactive children take no slot. The block of cells is aligned
// in the rect by childAlignment.
#include "platform/scene/LayoutSupport.h"
#include "platform/scene/Node.h"

namespace platform::scene {

class GridLayout : public ComponentOf<GridLayout, LayoutGroup> {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

  Vec2 CellSize() const { return cellSize_; }
  void SetCellSize(Vec2 s) {
    cellSize_ = s;
    MarkLayoutDirty();
  }
  Vec2 spacing{0.0f, 0.0f};
  Corner startCorner = Corner::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Columns used for `count` children at the current width.
  int Columns(int count) const;
  void ApplyLayout() override;
  float PreferredHeight() const override;

 private:
  Vec2 cellSize_{100.0f, 100.0f};
};

}  // namespace platform::scene
