#include "game/sandbox/SandboxUIItem.h"

#include "game/core/Constant.h"
#include "game/core/DataMgr.h"
#include "game/sandbox/SandboxUIParent.h"

namespace game {

void SandboxUIItem::Update_State() {}
void SandboxUIItem::Clicked() {}
void SandboxUIItem::Selected() {}

void SandboxUIItem::awake() {}

}  // namespace game
