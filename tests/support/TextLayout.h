#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class UiSystem;
}  // namespace engine

namespace testing_support {

// Checks the texts of a screen as the interface lays them out and draws
// them: every label's drawn text (the box around its glyphs) stays inside
// its own rectangle, and against everything else drawn in `panel` (the
// button it is written on, a ring around an icon, another label) it lies
// either well inside or well clear, `margin` canvas units from any edge.
// Pictures left transparent do not count. Returns one line per fault,
// naming the label, its text and what it crosses; empty when all is well.
std::vector<std::string> TextLayoutFaults(engine::UiSystem& ui, engine::GameObject& panel,
                                          float margin);

}  // namespace testing_support
