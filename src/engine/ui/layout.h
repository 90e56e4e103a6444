#pragma once

#include <vector>

#include "engine/ui/ui_element.h"

namespace engine {

class UiRect;

/// Lines up the active children that have a rectangle. Each gets a cell, in which its own anchor places it. Children
/// that stretch along a row or a column share the room that the others leave, and a row that is too wide is squeezed.
class Layout final : public UiElement {
 public:
  enum class Kind { Row, Column, Grid };
  enum class Align { Start, Center, End };

  static void Describe(Type<Layout>& type);

  Vec2 FitSize(Vec2 size) override;
  void PrepareChildren(Placement& inherited) override;

 private:
  struct Cell {
    UiRect* rect = nullptr;
    Vec2 size{0};
  };

  /// Fills `cells` and returns the size of them all.
  Vec2 Measure();
  void ArrangeLine(const Rect& room, Vec2 content);
  void ArrangeGrid(const Rect& room);
  int MainAxis() const { return kind == Kind::Row ? 0 : 1; }
  float AlignShare() const { return static_cast<float>(align) / 2; }
  int Columns() const { return std::max(columns, 1); }

  Kind kind = Kind::Row;
  Align align = Align::Center;
  Vec2 spacing{0};
  /// Left, top, right, bottom.
  Vec4 padding{0};
  int columns = 2;
  /// Makes the object's rectangle as large as what it holds.
  bool fit = false;

  std::vector<Cell> cells;
  Vec2 largestCell{0};
};

}  // namespace engine
