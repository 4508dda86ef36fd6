#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"

namespace game {

class FavouriteStar;
class LocalizationText;
class SandboxUIItem;

// An entry of the favourites or the recent page, standing for an entry of a
// kind's page: it shows that entry's icon, name, lock badge and highlight,
// and pressed it does what showing the entry's page and pressing the entry
// do: arms the page's weapon, then picks the entry (after the video while
// it is locked).
class PickerShortcut : public engine::Component {
public:
    // Its parts, given by the scene set-up.
    engine::Handle<engine::Image> icon;
    engine::Handle<LocalizationText> nameText;
    engine::Handle<engine::GameObject> video;
    engine::Handle<engine::GameObject> selected;
    engine::Handle<FavouriteStar> star;

    // Makes the shortcut stand for `item` and shows it.
    void Show(SandboxUIItem& item);
    // Bound to the shortcut's button.
    void Clicked();

protected:
    // Names the parts the set-up must give.
    void awake() override;
    void update() override;

private:
    // The lock badge and the highlight of the entry now.
    void RefreshMarks();

    engine::Handle<SandboxUIItem> entry_;
};

}  // namespace game
