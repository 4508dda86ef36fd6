/*
 * Takes a picker entry from press to choice. A press chooses an open entry at once; for a locked
 * one it asks for a video, whose reward stores an unlock flag and then chooses the entry. Choosing
 * records the entry on its page, has the page redraw its entries through Update_State, and then
 * arms a weapon or writes kind and index to GameState as the placement choice. The flag lives in
 * the key-value store, and a redraw reads the lock from there.
 */
#include "game/sandbox/SandboxUIItem.h"

#include "engine/core/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/core/GameState.h"
#include "game/core/RequiredReferences.h"
#include "game/player/Character.h"
#include "game/sandbox/OtherWeaponSlot.h"
#include "game/sandbox/SandboxUIParent.h"

namespace game {
namespace {

// Slots of the character's weapons that the picker's special entries arm.
constexpr size_t kWaterGunSlot = 8;
constexpr size_t kFlamethrowerSlot = 9;

}  // namespace

void SandboxUIItem::awake() {
    // A condition also passes when the entry has no use for the object: an entry without `reward`
    // needs no Constant, and one outside OTHERS needs no Character.
    RequireReferences(
        *this, "SandboxUIItem",
        {InScene("Constant", [this] { return !reward || Constant::instance.in(*this) != nullptr; }),
         InScene("Character",
                 [this] { return type != ITEM_TYPE::OTHERS || Character::Instance.in(*this); })});
}

void SandboxUIItem::LookUp() {
    if (lookedUp_) {
        return;
    }
    // Set before the search, so a missing child is logged once and not on every redraw.
    lookedUp_ = true;
    const engine::Transform& self = transform();
    auto missing = [&](const char* field, const char* what) {
        engine::Log::error("SandboxUIItem on \"" + gameObject().name() + "\": `" + field +
                           "` not set and no " + what + " found");
    };
    auto child = [&](const char* path) -> engine::GameObject* {
        engine::Transform* found = self.find(path);
        return found ? &found->gameObject() : nullptr;
    };
    if (!video && !(video = child("Video"))) {
        missing("video", "child \"Video\"");
    }
    if (!selected && !(selected = child("Selected"))) {
        missing("selected", "child \"Selected\"");
    }
    if (!parent && !(parent = gameObject().getComponentInParent<SandboxUIParent>(true))) {
        missing("parent", "SandboxUIParent on it or above it");
    }
    if (!icon) {
        engine::GameObject* holder = child("Icon");
        // The sprite is set only on an icon found here; one the scene set-up filled in keeps its
        // own. The name label below follows the same rule.
        if ((icon = holder ? holder->getComponent<engine::Image>() : nullptr)) {
            icon->setSprite(img);
        } else {
            missing("icon", "image on child \"Icon\"");
        }
    }
    if (!nameText) {
        engine::GameObject* holder = child("Name/Name_Text");
        if ((nameText = holder ? holder->getComponent<engine::Text>() : nullptr)) {
            nameText->setText(name);
        } else {
            missing("nameText", "text label on \"Name/Name_Text\"");
        }
    }
}

std::string SandboxUIItem::UnlockKey() const {
    return EntryName(type, index);
}

void SandboxUIItem::Update_State() {
    LookUp();
    bool locked = false;
    if (reward) {
        // `reward` doubles as the lock: a stored flag turns it false, and from then on the store
        // is not read again. A key never stored reads as 0, so the entry stays locked.
        reward = service<engine::KeyValueStore>().getInt(UnlockKey(), 0) == 0;
        locked = reward;
    }
    if (engine::GameObject* badge = video.get()) {
        badge->setActive(locked);
    }
    if (engine::GameObject* highlight = selected.get()) {
        SandboxUIParent* page = parent.get();
        highlight->setActive(page && page->Selection() == this);
    }
}

void SandboxUIItem::Clicked() {
    LookUp();
    if (!reward) {
        Selected();
        return;
    }
    Constant* bridge = Constant::instance.in(*this);
    if (!bridge) {
        return;
    }
    // The entry may be gone by the time the host reports the video.
    bridge->openVideo([entry = engine::Handle<SandboxUIItem>(this)] {
        if (SandboxUIItem* item = entry.get()) {
            item->Unlock();
        }
    });
}

void SandboxUIItem::Unlock() {
    engine::Log::info("激励对象：" + name);
    // Stored before Selected(), whose redraw reads the flag; the other way round, the lock badge
    // would stay up until the next redraw.
    service<engine::KeyValueStore>().setInt(UnlockKey(), 1);
    Selected();
}

void SandboxUIItem::Selected() {
    if (SandboxUIParent* page = parent.get()) {
        page->Selection(this);
        page->Update_Items();
    }
    switch (type) {
        case ITEM_TYPE::SYRINGES:
            // Showing the page has already armed the syringe gun.
            break;
        case ITEM_TYPE::OTHERS:
            // The match is exact, the space inside the name included; any other name falls through
            // to the general switch below.
            if (name == "水 枪") {
                ArmOtherWeaponSlot(*this, kWaterGunSlot);
            } else if (name == "喷火器") {
                ArmOtherWeaponSlot(*this, kFlamethrowerSlot);
            } else {
                SwitchCharacterWeapon(*this, 2);
            }
            break;
        default:
            GameState::of(services()).ItemType = type;
            GameState::of(services()).ItemIndex = index;
            break;
    }
}

}  // namespace game
