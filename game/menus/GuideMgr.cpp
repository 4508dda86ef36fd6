#include "game/menus/GuideMgr.h"

#include "game/core/DataMgr.h"
#include "game/core/MessageMgr.h"
#include "game/menus/GuideMask.h"
#include "game/player/Camera_Rotation.h"

namespace game {

ManagerInstance<GuideMgr> GuideMgr::Instance;
bool GuideMgr::guiding = false;
int32_t GuideMgr::tip_Index = 0;

void GuideMgr::SetGuideMask(engine::RectTransform*, int32_t) {}
void GuideMgr::SetGuideTip(int32_t) {}
void GuideMgr::GuideClick(engine::GameObject*) {}
void GuideMgr::HideGuideMask() {}
void GuideMgr::CompleteGuide() {}
engine::Vec3 GuideMgr::GetCornerScreenPos(engine::RectTransform*) { return {}; }

void GuideMgr::awake() {}

}  // namespace game
