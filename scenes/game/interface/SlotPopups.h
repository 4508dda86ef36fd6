#pragma once

#include <functional>

#include "engine/scene/Handle.h"

namespace engine {
class RectTransform;
class World;
}  // namespace engine

namespace game {
class GameCanvas;
}

namespace scenes {

struct PlayInterface;

// The panel of kept sandboxes ("SlotPanel": "SaveNew", "Import", the rows
// "Slot (n)" with "Load", "Rename", "Export" and "Delete", "Previous" and
// "Next", "Close_Btn", the question "Question" with "Yes" and "No", the
// name field "Renamer" with "Keep" and "Drop", the list of files to import
// "Importer" with "File (n)", "Previous", "Next" and "Cancel"), and the
// offer of a stopped run's sandbox ("ResumeOffer": "Resume", "Discard").
// Both hidden; build them after the other popups, so that they stand above
// them.
void buildSlotPopups(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui);

// What the buttons that open the panel do: the hub's popup closes, the
// panel opens.
std::function<void()> openSlotPanel(engine::Handle<game::GameCanvas> hub);

}  // namespace scenes
