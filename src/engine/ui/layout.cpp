/*
 * Lines up child rectangles in a row, a column or a grid by handing each one a slot. Measure
 * collects the children that take part, with their sizes, into `cells` and `largestCell`, and the
 * Arrange methods read both, so PrepareChildren measures before it arranges. FitSize uses the same
 * measurement when the object has to grow to its content.
 */
#include "engine/ui/layout.h"

#include "engine/scene/type.h"
#include "engine/ui/canvas_layout.h"
#include "engine/ui/ui_rect.h"

namespace engine {

void Layout::Describe(Type<Layout>& type) {
  type.Shorthand("layout")
      .Field("kind", &Layout::kind)
      .Field("align", &Layout::align)
      .Field("spacing", &Layout::spacing)
      .Field("padding", &Layout::padding)
      .Field("columns", &Layout::columns)
      .Field("fit", &Layout::fit);
}

Vec2 Layout::Measure() {
  cells.clear();
  largestCell = Vec2(0);
  Vec2 sum{0};
  ForEachActiveChild(Object(), [&](SceneObject& child) {
    UiRect* rect = child.Get<UiRect>().Pointer();
    if (!rect || rect->IsFree()) return;
    const Vec2 size = rect->NeededRoom();
    // A child without length would still cost one spacing, so it is left out unless it stretches.
    if (size[MainAxis()] == 0 && !rect->Stretches(MainAxis())) return;
    cells.push_back({rect, size});
    largestCell = glm::max(largestCell, size);
    sum += size + spacing;
  });
  if (cells.empty()) return Vec2(0);

  if (kind == Kind::Grid) {
    const int count = static_cast<int>(cells.size());
    // Rows are rounded up: 5 cells in 2 columns make (5 + 1) / 2 = 3. The spacing after the last
    // row and column is taken off again.
    return (largestCell + spacing) * Vec2(Columns(), (count + Columns() - 1) / Columns()) - spacing;
  }
  Vec2 content = largestCell;
  // Each child added one spacing to the sum, one more than there are gaps. Three of length 10 with
  // spacing 2 give 36 - 2 = 34.
  content[MainAxis()] = (sum - spacing)[MainAxis()];
  return content;
}

Vec2 Layout::FitSize(Vec2 size) { return fit ? glm::max(size, Measure() + BorderSize(padding)) : size; }

void Layout::PrepareChildren(Placement& inherited) {
  const Rect room = Inset(inherited.area, padding);
  const Vec2 content = Measure();
  if (kind == Kind::Grid) {
    ArrangeGrid(room);
  } else {
    ArrangeLine(room, content);
  }
}

void Layout::ArrangeLine(const Rect& room, Vec2 content) {
  const int axis = MainAxis();
  const bool isTooWide = kind == Kind::Row && content.x > std::max(room.Size().x, 0.f);
  // Content of 200 in a room of 100 gives 0.5, which scales lengths and spacing alike and leaves
  // nothing spare.
  const float squeeze = isTooWide ? room.Size().x / content.x : 1;
  const float spare = room.Size()[axis] - content[axis] * squeeze;
  const auto stretchers = std::ranges::count_if(cells, [&](const Cell& cell) { return cell.rect->Stretches(axis); });

  // Stretching children use up the spare room, so the alignment counts only when there are none.
  float start = stretchers > 0 ? 0 : spare * AlignShare();
  for (const Cell& cell : cells) {
    const float length =
        cell.size[axis] * squeeze + (cell.rect->Stretches(axis) ? spare / static_cast<float>(stretchers) : 0);
    Rect slot = room;
    // A column fills from the top down, and y grows upward, so its start is measured from the
    // upper edge.
    slot.min[axis] = kind == Kind::Row ? room.min.x + start : room.max.y - start - length;
    slot.max[axis] = slot.min[axis] + length;
    cell.rect->SetSlot(slot);
    start += length + spacing[axis] * squeeze;
  }
}

void Layout::ArrangeGrid(const Rect& room) {
  Vec2 pitch = largestCell + spacing;
  // The first child decides for the whole grid. The room holds one spacing less than it has
  // columns, so one is added: 100 wide with spacing 10 and 2 columns gives a pitch of 55 and cells
  // of 45.
  if (!cells.empty() && cells[0].rect->Stretches(0)) {
    pitch.x = (room.Size().x + spacing.x) / static_cast<float>(Columns());
  }

  const int count = static_cast<int>(cells.size());
  for (int i = 0; i < count; ++i) {
    const int row = i / Columns();
    // The last row may be shorter and is aligned by itself. With those numbers, a single centred
    // cell is indented by (110 - 55) / 2 = 27.5.
    const auto inRow = static_cast<float>(std::min(Columns(), count - row * Columns()));
    const float indent = (room.Size().x + spacing.x - inRow * pitch.x) * AlignShare();
    const Vec2 topLeft = Vec2(room.min.x + indent, room.max.y) + pitch * Vec2(i % Columns(), -row);
    const Vec2 size = pitch - spacing;
    cells[static_cast<std::size_t>(i)].rect->SetSlot({topLeft - Vec2(0, size.y), topLeft + Vec2(size.x, 0)});
  }
}

}  // namespace engine
