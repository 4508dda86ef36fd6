// The play scene "Game", opened headless as `--scene Game` opens it (with
// the tutorial done), and a fight staged in it through its own sandbox
// manager: units of the scene's first enemy and ally templates placed on the
// open plaza round the spawn point, fighting, and bullets of the main gun's
// template in flight over them. Nobody dies (the health is out of reach), so
// every frame holds all the units. For the benchmarks of the play scene.
#pragma once

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/FightLayout.h"
#include "bench/OverlappingPairs.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationService.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/DataMgr.h"
#include "game/core/GameState.h"
#include "game/core/PoolMgr.h"
#include "game/player/Character.h"
#include "game/sandbox/SandboxItem.h"
#include "game/sandbox/SandboxMgr.h"
#include "game/weapons/Bullet.h"
#include "scenes/GameScenes.h"
#include "scenes/game/Places.h"
#include "scenes/game/Templates.h"

namespace bench {

class PlayFight {
public:
    static constexpr float kFrameTime = fight_layout::kFrameTime;

    // A fresh data folder of this process for the engine's store.
    PlayFight()
        : data_(std::filesystem::temp_directory_path() /
                ("bench-play-" + std::to_string(getpid()))) {}
    ~PlayFight() { std::filesystem::remove_all(data_); }
    PlayFight(const PlayFight&) = delete;
    PlayFight& operator=(const PlayFight&) = delete;

    // A headless engine on the data folder; a benchmark that draws adds its
    // renderer before open.
    engine::Engine& makeEngine() {
        engine_.reset();
        std::filesystem::remove_all(data_);
        engine_ = std::make_unique<engine::Engine>(engine::EngineOptions{.dataDirectory = data_});
        engine_->store().setInt("Guide", 0);
        scenes::registerScenes(engine_->scenes());
        return *engine_;
    }
    engine::Engine& engine() { return *engine_; }

    // Loads "Game" and runs frames until its navigation mesh is in use.
    // False when the scene did not open or the mesh never came.
    bool open() {
        engine::SceneManager& scenes = engine_->scenes();
        scenes::startGame(scenes, engine_->world(), scenes.buildIndexOf("Game"));
        if (scenes.activeSceneName() != "Game") {
            return false;
        }
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        do {
            engine_->tick(kFrameTime);
        } while (!engine_->navigation().navMesh() && std::chrono::steady_clock::now() < giveUp);
        return engine_->navigation().navMesh() != nullptr;
    }

    // Places `units` (half allies, half enemies) in the two blocks of
    // FightLayout.h round `centre` (metres from the spawn point's floor, on
    // the plaza), starts the fight and lets the sides meet. The
    // character's health is out of reach too: a unit that brushes it in the
    // melee would otherwise kill it, which ends the fight.
    void stageFight(int units, engine::Vec3 centre) {
        game::SandboxMgr& manager = sandbox();
        if (game::Character* character =
                game::Character::Instance.in(engine_->world().services())) {
            character->health = kOutOfReach;
        }
        placeBlock(manager, game::ITEM_TYPE::ALLIES, units / 2, centre, -1.0f);
        placeBlock(manager, game::ITEM_TYPE::ENEMIES, units - units / 2, centre, 1.0f);
        for (const auto& unit : manager.movableItems) {
            if (game::SandboxItem* item = unit.get()) {
                item->health = item->currHealth = kOutOfReach;
            }
        }
        manager.Fight();
        for (float t = 0.0f; t < fight_layout::kMeetSeconds; t += kFrameTime) {
            engine_->tick(kFrameTime);
        }
        ready_.assign(manager.movableItems.size(), 0);
        strikesSinceLastLook();
    }

    // Fires `count` bullets of the main gun's template upwards from the
    // grid of FightLayout.h over `centre`.
    void launchBullets(int count, engine::Vec3 centre) {
        const engine::Quat up = engine::quatFromEuler({-90.0f, 0.0f, 0.0f});
        for (const engine::Vec3& at : fight_layout::bulletPlaces(count, origin() + centre)) {
            engine::GameObject& shot = game::PoolMgr::Instance(engine_->world())
                                           .Get(scenes::shotTemplates().bullet, at, up);
            if (game::Bullet* bullet = shot.getComponent<game::Bullet>()) {
                bullet->Init(fight_layout::kBulletSpeed, 1.0f, fight_layout::kBulletRange, nullptr);
                bullets_.emplace_back(bullet);
            }
        }
    }

    // The point on the plaza's floor under the spawn point, where the
    // fight's places count from.
    static engine::Vec3 origin() { return scenes::places().front().origin(); }

    // Places one unit of the picker's first choice of `type` at `at`
    // (metres from the spawn point's floor), out of any fight; none when
    // its template carries no unit behaviour.
    game::SandboxItem* placeOne(game::ITEM_TYPE type, engine::Vec3 at) {
        game::SandboxMgr& manager = sandbox();
        game::GameState::of(engine_->world().services()).ItemType = type;
        game::GameState::of(engine_->world().services()).ItemIndex = 0;
        manager.Create(origin() + at);
        engine::GameObject* placed =
            manager.allItems.empty() ? nullptr : manager.allItems.back().get();
        return placed ? placed->getComponent<game::SandboxItem>() : nullptr;
    }

    game::SandboxMgr& sandbox() {
        return *game::SandboxMgr::Instance.in(engine_->world().services());
    }

    // Units still in the fight, and bullets still in flight.
    int fighting() { return static_cast<int>(sandbox().movableItems.size()); }
    // Units in `state` now (attacking, moving): a fight that stopped has none.
    int unitsIn(game::ITEM_STATE state) {
        int count = 0;
        for (const auto& unit : sandbox().movableItems) {
            const game::SandboxItem* item = unit.get();
            count += item && item->state == state ? 1 : 0;
        }
        return count;
    }
    // Pairs of units whose bodies (their agents' circles) overlap by more
    // than a tenth of the smaller radius.
    int overlappingPairs() {
        std::vector<UnitBody> bodies;
        for (const auto& unit : sandbox().movableItems) {
            const game::SandboxItem* item = unit.get();
            if (const engine::NavMeshAgent* agent = item ? item->agentCom.get() : nullptr) {
                bodies.push_back({item->transform().position(), agent->radius()});
            }
        }
        return bench::overlappingPairs(bodies);
    }
    // The blows struck since the last look, for a look after every frame
    // (a unit strikes at most once a frame). A blow takes the unit's
    // readiness (`CanAttack`), which nothing else takes in a fight where
    // nobody dies. Allocates nothing.
    int strikesSinceLastLook() {
        int strikes = 0;
        const auto& units = sandbox().movableItems;
        for (size_t i = 0; i < units.size() && i < ready_.size(); ++i) {
            const game::SandboxItem* item = units[i].get();
            const char ready = item && item->CanAttack ? 1 : 0;
            strikes += ready_[i] && !ready ? 1 : 0;
            ready_[i] = ready;
        }
        return strikes;
    }
    int bulletsInFlight() const {
        int flying = 0;
        for (const auto& bullet : bullets_) {
            flying += bullet && bullet->inited && bullet->isActiveAndEnabled() ? 1 : 0;
        }
        return flying;
    }

private:
    static constexpr float kOutOfReach = 1.0e9f;

    // A block of `count` units of the picker's first choice of `type`.
    void placeBlock(game::SandboxMgr& manager, game::ITEM_TYPE type, int count, engine::Vec3 centre,
                    float side) {
        game::GameState::of(engine_->world().services()).ItemType = type;
        game::GameState::of(engine_->world().services()).ItemIndex = 0;
        for (const engine::Vec3& at : fight_layout::blockPlaces(count, origin() + centre, side)) {
            manager.Create(at);
        }
    }

    std::filesystem::path data_;
    std::unique_ptr<engine::Engine> engine_;
    std::vector<engine::Handle<game::Bullet>> bullets_;
    // Each unit's readiness at the last look, in the manager's order.
    std::vector<char> ready_;
};

}  // namespace bench
