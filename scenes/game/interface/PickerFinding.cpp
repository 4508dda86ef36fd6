/*
 * Builds the parts that narrow the picker down to an entry: stars, grids of small shortcut tiles,
 * no-match notes and the search field. Typed text goes from the field's onChanged into the
 * PickerFilter reached through the services, so the field needs no link to the pages. shortcutPage
 * makes one tile for each entry up front and hands them to its ShortcutPage as slots; the notes
 * are built hidden and handed over in the same way.
 */
#include "scenes/game/interface/PickerFinding.h"

#include <string_view>

#include "engine/image/SpriteLibrary.h"
#include "engine/scene/World.h"
#include "engine/ui/TextField.h"
#include "game/menus/DesktopOnly.h"
#include "game/sandbox/FavouriteStar.h"
#include "game/sandbox/PageFilter.h"
#include "game/sandbox/PickerFilter.h"
#include "game/sandbox/PickerShortcut.h"
#include "game/sandbox/SandboxUIItem.h"
#include "game/sandbox/ShortcutPage.h"
#include "game/services/LocalizationText.h"
#include "scenes/Widgets.h"
#include "scenes/game/interface/PlayWidgets.h"

namespace scenes {
namespace {

using engine::Vec2;

// Holds two full rows of tiles: 9 * 170 + 8 * 14 = 1642 of the 1680 across, and 2 * 225 + 16 = 466
// of the 480 down. A nineteenth entry would start a third row, 707 high in all, and overflow the
// page.
constexpr Vec2 kPage{1680.0f, 480.0f};
// The small entries of the favourites and recent pages: nine in a row, so
// that two rows hold every entry of the picker.
constexpr Vec2 kTile{170.0f, 225.0f};
constexpr Vec2 kTileGap{14.0f, 16.0f};
constexpr size_t kColumns = 9;
constexpr engine::Color kTileFace{0.12f, 0.18f, 0.3f, 1.0f};
constexpr engine::Color kHighlight{1.0f, 0.82f, 0.25f, 0.45f};
constexpr engine::Color kFieldFace{0.15f, 0.21f, 0.33f, 1.0f};
constexpr engine::Color kPlaceholder{0.6f, 0.65f, 0.72f, 1.0f};
constexpr int kNoteFontSize = 34;

// The note in the middle of a page, shown by the page's own rule.
engine::GameObject& pageNote(engine::World& world, engine::RectTransform& page, std::string name,
                             const char* key) {
    engine::RectTransform& note =
        element(world, std::move(name), page, {0.0f, 0.0f}, {1400.0f, 80.0f});
    localisedLabel(note, key, kNoteFontSize);
    note.gameObject().setActive(false);
    return note.gameObject();
}

// One small entry of a shortcut page at `position`, filled as the page
// shows; until then it names `first`.
game::PickerShortcut& tile(engine::World& world, engine::RectTransform& page, size_t index,
                           Vec2 position, const game::SandboxUIItem& first) {
    // The parts are placed from the tile's centre, whose edges lie at 85 across and 112.5 up and
    // down. The name covers -109 to -43 and the icon -34 to 90, with the star and the video badge
    // in the upper corners, over the icon's top.
    engine::RectTransform& rect =
        element(world, "Shortcut (" + std::to_string(index) + ")", page, position, kTile);
    coloured(rect, kTileFace);
    engine::RectTransform& selected = fullPanel(world, "Selected", rect);
    // The highlight covers the whole tile, so it must not take the press meant for the tile's
    // button.
    coloured(selected, kHighlight).setRaycastTarget(false);
    selected.gameObject().setActive(false);
    engine::RectTransform& icon = element(world, "Icon", rect, {0.0f, 28.0f}, {124.0f, 124.0f});
    engine::Image& iconImage = picture(icon, "Sprites/Units/Paper");
    engine::RectTransform& name = element(world, "Name", rect, {0.0f, -76.0f}, {kTile.x, 66.0f});
    engine::RectTransform& nameText = fullPanel(world, "Name_Text", name);
    label(nameText, 24);
    auto& nameKey = nameText.gameObject().addComponent<game::LocalizationText>();
    // Gives the label a real key from the start, before the page has filled the tile.
    nameKey.key = game::NameKeyOf(first);
    engine::RectTransform& video = element(world, "Video", rect, {56.0f, 86.0f}, {52.0f, 52.0f});
    picture(video, "Sprites/Badges/Video");
    video.gameObject().setActive(false);

    auto& shortcut = rect.gameObject().addComponent<game::PickerShortcut>();
    shortcut.icon = iconImage;
    shortcut.nameText = nameKey;
    shortcut.video = video.gameObject();
    shortcut.selected = selected.gameObject();
    // Built with no entry of its own, since the tile stands for whichever entry the page puts in
    // it.
    shortcut.star = favouriteStar(world, rect, {-58.0f, 86.0f}, 50.0f, nullptr);
    rect.gameObject().addComponent<engine::Button>().onClick.addSetup(
        [handle = engine::Handle<game::PickerShortcut>(shortcut)] {
            if (handle) {
                handle->Clicked();
            }
        });
    return shortcut;
}

}  // namespace

game::FavouriteStar& favouriteStar(engine::World& world, engine::RectTransform& entry,
                                   Vec2 position, float size, game::SandboxUIItem* item) {
    engine::RectTransform& rect = element(world, "Star", entry, position, {size, size});
    engine::Image& image = picture(rect, "Sprites/Badges/StarEmpty");
    // The star takes its own presses, so a press on it does not pick the entry.
    image.setRaycastTarget(true);
    auto& star = rect.gameObject().addComponent<game::FavouriteStar>();
    // May be null, as it is for the star of a shortcut tile.
    star.entry = item;
    star.image = image;
    star.marked = engine::SpriteLibrary::load("Sprites/Badges/Star");
    star.unmarked = engine::SpriteLibrary::load("Sprites/Badges/StarEmpty");
    rect.gameObject().addComponent<engine::Button>().onClick.addSetup(
        [handle = engine::Handle<game::FavouriteStar>(star)] {
            if (handle) {
                handle->Clicked();
            }
        });
    return star;
}

engine::RectTransform& shortcutPage(
    engine::World& world, engine::RectTransform& window, const std::string& name,
    std::string_view listKey, const char* emptyKey,
    const std::vector<engine::Handle<game::SandboxUIItem>>& entries) {
    engine::RectTransform& rect = element(world, name + "Page", window, {0.0f, -120.0f}, kPage);
    auto& page = rect.gameObject().addComponent<game::ShortcutPage>();
    page.listKey = std::string(listKey);
    page.entries = entries;
    // Rounds up, so that a part-filled row counts as a row: 9 entries give (9 + 8) / 9 = 1, and 10
    // give 18 / 9 = 2.
    const size_t rows = (entries.size() + kColumns - 1) / kColumns;
    const float width = kColumns * kTile.x + (kColumns - 1) * kTileGap.x;
    const float height =
        static_cast<float>(rows) * kTile.y + static_cast<float>(rows - 1) * kTileGap.y;
    for (size_t i = 0; i < entries.size(); ++i) {
        const float column = static_cast<float>(i % kColumns);
        const float row = static_cast<float>(i / kColumns);
        // The grid is centred on the page and filled from the upper left, row by row. With two
        // rows, entry 0 lies at (-821 + 85, 233 - 112.5) = (-736, 120.5); entry 10 is column 1 of
        // row 1, one step of 184 right and 241 down, at (-552, -120.5).
        const Vec2 at{-width * 0.5f + kTile.x * 0.5f + column * (kTile.x + kTileGap.x),
                      height * 0.5f - kTile.y * 0.5f - row * (kTile.y + kTileGap.y)};
        // Every handle in `entries` must be set, because the tile reads its first name from the
        // entry. Slots keep the order of the entries.
        page.slots.push_back(&tile(world, rect, i, at, *entries[i]));
    }
    page.empty = pageNote(world, rect, "Empty", emptyKey);
    page.noMatch = pageNote(world, rect, "NoMatch", "picker_no_match");
    return rect;
}

void pageFilter(engine::World& world, engine::RectTransform& page) {
    // The note is a child of the page it speaks for, so it is hidden along with that page.
    page.gameObject().addComponent<game::PageFilter>().empty =
        pageNote(world, page, "NoMatch", "picker_no_match");
}

void searchField(engine::World& world, engine::RectTransform& window, Vec2 position, Vec2 size) {
    // Each load of the play scene starts with every entry shown.
    game::PickerFilter::of(world.services()).Search("");
    engine::RectTransform& rect = element(world, "Search", window, position, size);
    coloured(rect, kFieldFace);
    // The icon is a square with 8 above and below it, and 8 to its left. In a field of 600 by 80
    // it is 64 across, centred at -300 + 8 + 32 = -260.
    const float iconSize = size.y - 16.0f;
    engine::RectTransform& icon = element(
        world, "Icon", rect, {-size.x * 0.5f + 8.0f + iconSize * 0.5f, 0.0f}, {iconSize, iconSize});
    picture(icon, "Sprites/Search");
    // The icon's 8 on the left, its width, and 16 before the text. In the field of 600 by 80 the
    // text starts 88 in and is 600 - 88 - 16 = 496 wide, centred at 36, which leaves 16 free on
    // the right.
    const float textLeft = 24.0f + iconSize;
    const Vec2 textSize{size.x - textLeft - 16.0f, size.y};
    const Vec2 textAt{-size.x * 0.5f + textLeft + textSize.x * 0.5f, 0.0f};
    // The hint and the typed text share one rectangle, so the text starts just where the hint
    // stood.
    engine::RectTransform& placeholder = element(world, "Placeholder", rect, textAt, textSize);
    engine::Text& hint = localisedLabel(placeholder, "picker_search", 32);
    hint.setAlignment(engine::TextAnchor::MiddleLeft);
    hint.setColor(kPlaceholder);
    // The player's own text: a value, not a key of the table.
    engine::RectTransform& typed = element(world, "Value", rect, textAt, textSize);
    engine::Text& text = label(typed, 32);
    text.setAlignment(engine::TextAnchor::MiddleLeft);
    // The field is one line high, so long text must not break onto a second.
    text.setWrap(false);

    auto& field = rect.gameObject().addComponent<engine::TextField>();
    field.label = text;
    field.placeholder = placeholder.gameObject();
    // The value is read when the change is raised, through a handle to the field itself, so the
    // filter gets the current text and the closure holds no bare reference.
    field.onChanged.addSetup([handle = engine::Handle<engine::TextField>(field)] {
        if (handle) {
            game::PickerFilter::of(handle->services()).Search(handle->value());
        }
    });
    // A phone has no keyboard: its favourites and recent pages stand in.
    rect.gameObject().addComponent<game::DesktopOnly>();
}

}  // namespace scenes
