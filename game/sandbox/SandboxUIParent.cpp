#include "game/sandbox/SandboxUIParent.h"

#include "game/sandbox/SandboxUIItem.h"

namespace game {

void SandboxUIParent::Update_Items() {}
SandboxUIItem* SandboxUIParent::Selection() const { return nullptr; }
void SandboxUIParent::Selection(SandboxUIItem*) {}

void SandboxUIParent::onEnable() {}

}  // namespace game
