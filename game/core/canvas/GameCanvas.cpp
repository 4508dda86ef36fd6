#include "game/core/canvas/GameCanvas.h"

namespace game {

ManagerInstance<GameCanvas> GameCanvas::Instance;
bool GameCanvas::AddedEvent = false;
GameCanvas::Event GameCanvas::OnEnter;
GameCanvas::Event GameCanvas::OnExit;
GameCanvas::Event GameCanvas::OnShootUp;
GameCanvas::Event GameCanvas::OnShootDown;
GameCanvas::Event GameCanvas::OnRotateLeftUp;
GameCanvas::Event GameCanvas::OnRotateLeftDown;
GameCanvas::Event GameCanvas::OnRotateRightUp;
GameCanvas::Event GameCanvas::OnRotateRightDown;
GameCanvas::Event GameCanvas::OnNitroDown;
GameCanvas::Event GameCanvas::OnNitroUp;

void GameCanvas::Event::add(Handler) {}
void GameCanvas::Event::remove(const Handler&) {}
void GameCanvas::Event::raise() const {}
void GameCanvas::Event::clear() {}
bool GameCanvas::Event::empty() const { return true; }
size_t GameCanvas::Event::size() const { return 0; }

void GameCanvas::Switch_Control(GAME_CONTROLS) {}
void GameCanvas::Open_Popup(GAME_POPUPS) {}
void GameCanvas::Button_Click(const std::string&) {}
void GameCanvas::Event_Click(const std::string&) {}
void GameCanvas::ChangeState(int) {}
void GameCanvas::ClearAllEvents() {}
void GameCanvas::UpdateHealth(bool, float) {}
void GameCanvas::UpdateNitro(float) {}

void GameCanvas::AddOnEnter(Event::Handler) {}
void GameCanvas::RemoveOnEnter(const Event::Handler&) {}
void GameCanvas::AddOnExit(Event::Handler) {}
void GameCanvas::RemoveOnExit(const Event::Handler&) {}
void GameCanvas::AddOnShootUp(Event::Handler) {}
void GameCanvas::RemoveOnShootUp(const Event::Handler&) {}
void GameCanvas::AddOnShootDown(Event::Handler) {}
void GameCanvas::RemoveOnShootDown(const Event::Handler&) {}
void GameCanvas::AddOnRotateLeftUp(Event::Handler) {}
void GameCanvas::RemoveOnRotateLeftUp(const Event::Handler&) {}
void GameCanvas::AddOnRotateLeftDown(Event::Handler) {}
void GameCanvas::RemoveOnRotateLeftDown(const Event::Handler&) {}
void GameCanvas::AddOnRotateRightUp(Event::Handler) {}
void GameCanvas::RemoveOnRotateRightUp(const Event::Handler&) {}
void GameCanvas::AddOnRotateRightDown(Event::Handler) {}
void GameCanvas::RemoveOnRotateRightDown(const Event::Handler&) {}
void GameCanvas::AddOnNitroDown(Event::Handler) {}
void GameCanvas::RemoveOnNitroDown(const Event::Handler&) {}
void GameCanvas::AddOnNitroUp(Event::Handler) {}
void GameCanvas::RemoveOnNitroUp(const Event::Handler&) {}

void GameCanvas::awake() {}
void GameCanvas::start() {}

}  // namespace game
