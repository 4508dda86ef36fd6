#include "scenes/game/interface/SandboxPopup.h"

#include <array>
#include <string>
#include <vector>

#include "engine/image/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "game/sandbox/PickerLists.h"
#include "game/sandbox/SandboxUIItem.h"
#include "game/sandbox/SandboxUIParent.h"
#include "game/sandbox/SearchTab.h"
#include "scenes/Widgets.h"
#include "scenes/game/Catalogue.h"
#include "scenes/game/interface/HubCalls.h"
#include "scenes/game/interface/PickerFinding.h"
#include "scenes/game/interface/PlayInterface.h"
#include "scenes/game/interface/PlayWidgets.h"
#include "scenes/game/interface/SlotPopups.h"

namespace scenes {
namespace {

using engine::Vec2;
using game::ITEM_TYPE;

// The pages in tab order: the tab's object name and its caption key.
struct PageKind {
    // Selects the units on the page and is stored as the page's type.
    ITEM_TYPE kind;
    const char* tab;
    const char* key;
};
// The order sets the tabs from left to right, and the first kind is the page on show at the start.
// Paper also has to come before allies for `selectItem` to refer to the paper entry.
constexpr std::array kPages{
    PageKind{ITEM_TYPE::PAPER, "Paper", "paper"},
    PageKind{ITEM_TYPE::ENEMIES, "Enemies", "enemies"},
    PageKind{ITEM_TYPE::ALLIES, "Allies", "allies"},
    PageKind{ITEM_TYPE::SHIPS, "Ships", "ships"},
    PageKind{ITEM_TYPE::CONSTRUCTION, "Construction", "construction"},
    PageKind{ITEM_TYPE::SYRINGES, "Syringes", "syringes"},
    PageKind{ITEM_TYPE::OTHERS, "Others", "others"},
};

constexpr Vec2 kWindow{1760.0f, 940.0f};
constexpr Vec2 kTab{220.0f, 90.0f};
constexpr float kTabGap = 14.0f;
constexpr Vec2 kShortcutTab{240.0f, 76.0f};
// The row under the kinds' tabs: the favourites and the recent tab on the
// left, the search field on the right.
constexpr float kSecondRow = 195.0f;
constexpr Vec2 kSearch{700.0f, 76.0f};
// With the gap, slots are 320 apart: -640, -320, 0, 320 and 640. The outer entries reach 780
// either way on a page that reaches 800, so a sixth entry would run over the edge.
constexpr Vec2 kEntry{280.0f, 340.0f};
constexpr float kEntryGap = 40.0f;
// Five slots across the page, the middle one at its centre.
constexpr float kFirstSlot = -2.0f * (kEntry.x + kEntryGap);
constexpr engine::Color kEntryFace{0.12f, 0.18f, 0.3f, 1.0f};
constexpr engine::Color kHighlight{1.0f, 0.82f, 0.25f, 0.45f};
// Counted from 0, so this is the third slot, at -640 + 2 * 320 = 0, the middle of the page.
constexpr int32_t kTutorialEntry = 2;
// The tab of the page on show, brighter than the others.
constexpr engine::Color kCurrentTab{0.22f, 0.45f, 0.78f, 1.0f};

// One entry: its face is the button; the tutorial and the picker find its
// parts by the names "Selected", "Icon", "Name/Name_Text" and "Video".
game::SandboxUIItem& entry(engine::World& world, engine::RectTransform& page, const UnitEntry& unit,
                           int32_t index, float x, PlayInterface& ui) {
    engine::RectTransform& rect =
        element(world, "SelectItem (" + std::to_string(index) + ")", page, {x, 0.0f}, kEntry);
    coloured(rect, kEntryFace);
    engine::RectTransform& selected = fullPanel(world, "Selected", rect);
    coloured(selected, kHighlight).setRaycastTarget(false);
    selected.gameObject().setActive(false);
    engine::RectTransform& icon = element(world, "Icon", rect, {0.0f, 40.0f}, {220.0f, 220.0f});
    picture(icon, unit.icon);
    engine::RectTransform& name = element(world, "Name", rect, {0.0f, -130.0f}, {kEntry.x, 60.0f});
    localisedLabel(fullPanel(world, "Name_Text", name), std::string(unit.nameKey), 34);
    engine::RectTransform& video = element(world, "Video", rect, {95.0f, 125.0f}, {90.0f, 90.0f});
    picture(video, "Sprites/Badges/Video");
    video.gameObject().setActive(false);

    auto& item = rect.gameObject().addComponent<game::SandboxUIItem>();
    item.reward = unit.reward;
    item.img = engine::SpriteLibrary::load(unit.icon);
    item.index = index;
    item.name = std::string(unit.name);
    item.type = unit.kind;
    favouriteStar(world, rect, {-100.0f, 130.0f}, 72.0f, &item);
    auto& button = rect.gameObject().addComponent<engine::Button>();
    button.onClick.addSetup([handle = engine::Handle<game::SandboxUIItem>(item)] {
        if (handle) {
            handle->Clicked();
        }
    });
    // The tutorial has the player choose the third paper target and the
    // third ally; both sit in the same slot, under the same highlight.
    if (index == kTutorialEntry &&
        (unit.kind == ITEM_TYPE::PAPER || unit.kind == ITEM_TYPE::ALLIES)) {
        button.onClick.addSetup(guideClick(ui.guide, rect.gameObject()));
        if (!ui.selectItem) {
            ui.selectItem = rect;
        }
    }
    return item;
}

// A page of entries in a row of fixed slots, so that an entry's place on
// the screen is the same on every page; its entries join `all`.
engine::RectTransform& page(engine::World& world, engine::RectTransform& window,
                            const PageKind& kind, PlayInterface& ui,
                            std::vector<engine::Handle<game::SandboxUIItem>>& all) {
    engine::RectTransform& rect =
        element(world, std::string(kind.tab) + "Page", window, {0.0f, -60.0f}, {1600.0f, 560.0f});
    auto& parent = rect.gameObject().addComponent<game::SandboxUIParent>();
    parent.type = kind.kind;
    const std::span<const UnitEntry> units = scenes::units(kind.kind);
    for (size_t i = 0; i < units.size(); ++i) {
        const float x = kFirstSlot + static_cast<float>(i) * (kEntry.x + kEntryGap);
        parent.items.push_back(&entry(world, rect, units[i], static_cast<int32_t>(i), x, ui));
        all.push_back(parent.items.back());
    }
    pageFilter(world, rect);
    return rect;
}

}  // namespace

void buildSandboxPopup(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui) {
    engine::RectTransform& window =
        popupWindow(world, "SandboxPopup", canvas, kWindow, "picker_title");
    localisedLabel(element(world, "Hint", window, {0.0f, -400.0f}, {1500.0f, 60.0f}), "picker_hint",
                   32);

    std::vector<engine::Handle<engine::GameObject>> pages;
    std::vector<engine::Handle<game::SandboxUIItem>> all;
    for (const PageKind& kind : kPages) {
        pages.push_back(page(world, window, kind, ui, all).gameObject());
    }
    pages.push_back(
        shortcutPage(world, window, "Favourites", game::kFavouritesKey, "picker_no_favourites", all)
            .gameObject());
    pages.push_back(shortcutPage(world, window, "Recent", game::kRecentKey, "picker_no_recent", all)
                        .gameObject());

    const float row = static_cast<float>(kPages.size()) * (kTab.x + kTabGap) - kTabGap;
    std::vector<engine::Button*> tabs;
    for (size_t i = 0; i < kPages.size(); ++i) {
        const float x = -row * 0.5f + kTab.x * 0.5f + static_cast<float>(i) * (kTab.x + kTabGap);
        engine::Button& tab =
            textButton(world, kPages[i].tab, window, {x, 300.0f}, kTab, kPages[i].key, 36);
        auto& mark = tab.gameObject().addComponent<game::SearchTab>();
        mark.page = pages[i]->getComponent<game::SandboxUIParent>();
        mark.caption = tab.transform().find("Label")->gameObject().getComponent<engine::Text>();
        tabs.push_back(&tab);
    }
    const float shortcutX = -row * 0.5f + kShortcutTab.x * 0.5f;
    tabs.push_back(&textButton(world, "Favourites", window, {shortcutX, kSecondRow}, kShortcutTab,
                               "picker_favourites", 32));
    tabs.push_back(&textButton(world, "Recent", window,
                               {shortcutX + kShortcutTab.x + kTabGap, kSecondRow}, kShortcutTab,
                               "picker_recent", 32));
    searchField(world, window, {row * 0.5f - kSearch.x * 0.5f, kSecondRow}, kSearch);

    std::vector<engine::Handle<engine::Image>> faces;
    for (engine::Button* tab : tabs) {
        faces.push_back(tab->gameObject().getComponent<engine::Image>());
    }
    const engine::Color face = faces.front()->color();
    const auto showPage = [pages, faces, face](size_t shown) {
        for (size_t i = 0; i < pages.size(); ++i) {
            if (pages[i]) {
                pages[i]->setActive(i == shown);
            }
            if (faces[i]) {
                faces[i]->setColor(i == shown ? kCurrentTab : face);
            }
        }
    };
    showPage(0);
    for (size_t i = 0; i < tabs.size(); ++i) {
        engine::Button& tab = *tabs[i];
        // Showing one page hides the others; showing it arms its weapon.
        tab.onClick.addSetup([showPage, i] { showPage(i); });
        tab.onClick.addSetup(guideClick(ui.guide, tab.gameObject()));
        if (i >= kPages.size()) {
            continue;
        }
        if (kPages[i].kind == ITEM_TYPE::PAPER) {
            ui.paperTab = tab.gameObject().getComponent<engine::RectTransform>();
        } else if (kPages[i].kind == ITEM_TYPE::ALLIES) {
            ui.alliesTab = tab.gameObject().getComponent<engine::RectTransform>();
        }
    }

    // On the window's upper corner, high enough that its caption stays
    // clear of the tabs.
    engine::RectTransform& close =
        iconButton(world, "Close_Btn", window, {kWindow.x * 0.5f - 80.0f, kWindow.y * 0.5f - 25.0f},
                   110.0f, "Sprites/Buttons/Close", "close", hubButton(ui.hub, "SandboxClose"));
    close.gameObject().getComponent<engine::Button>()->onClick.addSetup(
        guideClick(ui.guide, close.gameObject()));
    ui.closeButton = close;
    // The kept sandboxes, across from the close button.
    textButton(world, "Slots", window, {-kWindow.x * 0.5f + 150.0f, kWindow.y * 0.5f - 60.0f},
               {240.0f, 90.0f}, "slots", 36)
        .onClick.addSetup(openSlotPanel(ui.hub));
    ui.sandboxPopup = window.parentRect()->gameObject();
}

}  // namespace scenes
