#include "game/weapons/Bullet.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"
#include "game/core/PoolMgr.h"
#include "game/sandbox/SandboxItem.h"

namespace game {

void Bullet::Init(float s, float d, float dis, engine::GameObject* obj) {
    speed = s;
    damage = d;
    distance = dis;
    attacker = obj;
    inited = true;
    initPos = transform().position();
    if (!rigidbody) {
        rigidbody = gameObject().getComponent<engine::Rigidbody>();
    }
    if (!rigidbody) {
        faults_.Missing(*this, "Bullet", "rigidbody");
        return;
    }
    rigidbody->setVelocity(transform().forward() * speed);
}

void Bullet::fixedUpdate() {
    if (inited && glm::distance(initPos, transform().position()) > distance) {
        Recycle();
    }
}

void Bullet::onCollisionEnter(const engine::Collision& collision) {
    if (!inited) {
        return;
    }
    engine::GameObject& hit = collision.gameObject();
    const bool enemy = hit.compareTag("Enemy");
    if (enemy || hit.compareTag("Allies")) {
        CreateEffect(rocket || shipBullet ? explosion : blood);
        if (enemy && !enemyBullet) {
            if (SandboxItem* item = hit.getComponent<SandboxItem>()) {
                item->Hurt(attacker.get(), damage);
            } else {
                engine::Log::error(hit.name() + ": tagged Enemy without a SandboxItem; not hurt");
            }
        }
    } else {
        CreateEffect(explosion);
    }
    Recycle();
}

void Bullet::CreateEffect(const engine::Template& effect) {
    if (effect.name().empty()) {
        return;
    }
    PoolMgr::Instance().Get(effect, transform().position());
}

void Bullet::Recycle() {
    inited = false;
    if (rigidbody) {
        rigidbody->setVelocity(engine::Vec3(0.0f));
    }
    PoolMgr::Instance().Push(gameObject());
}

}  // namespace game
