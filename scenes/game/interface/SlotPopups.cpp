/*
 * Builds two hidden popups from the shared widget helpers and ties their buttons to the game.
 * While the slot panel is put together, its SlotPanel component is handed the objects and labels
 * it will show, hide and rewrite, and PlayInterface receives a handle to it. A click on the panel
 * resolves that handle and then calls one method of the component, so layout stays here and
 * behaviour stays there. The resume offer has no component of its own: its answers look up the
 * autosave when clicked. Build order matters, because what is built later stands above what was
 * built before.
 */
#include "scenes/game/interface/SlotPopups.h"

#include <string>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/hud/GameCanvas.h"
#include "game/sandbox/SandboxAutosave.h"
#include "game/sandbox/SlotPanel.h"
#include "scenes/Widgets.h"
#include "scenes/game/interface/PlayInterface.h"
#include "scenes/game/interface/PlayWidgets.h"

namespace scenes {
namespace {

using engine::Vec2;

constexpr Vec2 kWindow{1560.0f, 1000.0f};
constexpr Vec2 kRow{1440.0f, 130.0f};
// Positions count from the middle of the parent, y upwards. Row 0 is centred at 290, so its top
// edge is at 290 + 65 = 355, exactly where the message label ends (380 - 25).
constexpr float kFirstRow = 290.0f;
// Rows are 130 high, which leaves a gap of 12. Row 4 ends at 290 - 568 - 65 = -343, above the
// bottom buttons, whose top is at -380. A sixth row would reach down to -485 and cover them, so a
// larger kRowsPerPage needs a new layout.
constexpr float kRowStep = 142.0f;
// Sixteen by nine, as the frame it is taken from.
constexpr Vec2 kThumbnail{192.0f, 108.0f};
constexpr Vec2 kRowButton{150.0f, 100.0f};
constexpr float kRowButtonGap = 12.0f;
constexpr Vec2 kImporterBox{1100.0f, 900.0f};
// File 4 is centred at 270 - 480 = -210 and ends at -260, clear of the page buttons, whose top is
// at -320. A sixth file would end at -380 and overlap them.
constexpr size_t kFilesPerPage = 5;
constexpr engine::Color kRowFace{0.12f, 0.18f, 0.3f, 1.0f};
constexpr engine::Color kNoPicture{0.05f, 0.07f, 0.12f, 1.0f};

// Runs `action` on the panel at each click. The handle is resolved at click time, not when the
// button is built, so a click after the panel is gone does nothing.
template <class Action>
void onClick(engine::Button& button, engine::Handle<game::SlotPanel> panel, Action action) {
    button.onClick.addSetup([panel, action] {
        if (game::SlotPanel* shown = panel.get()) {
            action(*shown);
        }
    });
}

engine::Text& leftLabel(engine::RectTransform& rect, int fontSize) {
    engine::Text& text = label(rect, fontSize);
    text.setAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

// Builds one row and returns the parts the panel rewrites. `index` is the row's place in the page,
// counted from 0, and is not a slot number: it is fixed here, and the panel has to work out which
// slot the row stands for.
game::SlotPanel::Row row(engine::World& world, engine::RectTransform& window, size_t index,
                         engine::Handle<game::SlotPanel> panel) {
    engine::RectTransform& rect =
        element(world, "Slot (" + std::to_string(index) + ")", window,
                {0.0f, kFirstRow - static_cast<float>(index) * kRowStep}, kRow);
    coloured(rect, kRowFace);
    // Centred at -720 + 20 + 96 = -604, so it covers -700 to -508 and keeps 20 from the row's left
    // edge.
    engine::RectTransform& thumbnail = element(
        world, "Thumbnail", rect, {-kRow.x * 0.5f + 20.0f + kThumbnail.x * 0.5f, 0.0f}, kThumbnail);
    coloured(thumbnail, kNoPicture);
    // The picture is a child laid over the dark face, so the face is what shows while the picture
    // is hidden or transparent.
    engine::RectTransform& picture = fullPanel(world, "Picture", thumbnail);
    engine::Image& image = coloured(picture, {1.0f, 1.0f, 1.0f, 1.0f});
    image.setRaycastTarget(false);
    // Both texts cover -480 to 40, between the thumbnail's right edge at -508 and the first
    // button's left edge at 64. Widening them or the buttons uses up that room.
    engine::RectTransform& name = element(world, "Name", rect, {-220.0f, 28.0f}, {520.0f, 56.0f});
    engine::RectTransform& details =
        element(world, "Details", rect, {-220.0f, -30.0f}, {520.0f, 48.0f});

    // Centre of the rightmost button: 720 - 20 - 75 = 625.
    const float right = kRow.x * 0.5f - 20.0f - kRowButton.x * 0.5f;
    // One button of the row: its object's name, the key of its caption and the panel method it
    // calls. A method has to take just the row's index to fit in the table.
    struct Action {
        const char* name;
        const char* key;
        void (game::SlotPanel::*call)(size_t);
    };
    const Action actions[] = {{"Load", "slot_load", &game::SlotPanel::LoadRow},
                              {"Rename", "slot_rename", &game::SlotPanel::RenameRow},
                              {"Export", "slot_export", &game::SlotPanel::ExportRow},
                              {"Delete", "slot_delete", &game::SlotPanel::DeleteRow}};
    for (size_t i = 0; i < std::size(actions); ++i) {
        // Counts back from the right edge, so the last entry of the table stands at 625 and the
        // first at 625 - 3 * 162 = 139. A new entry pushes the others to the left, towards the
        // texts.
        const float x =
            right - static_cast<float>(std::size(actions) - 1 - i) * (kRowButton.x + kRowButtonGap);
        engine::Button& button =
            textButton(world, actions[i].name, rect, {x, 0.0f}, kRowButton, actions[i].key, 36);
        // The method pointer is copied into the closure because the table is a local that ends
        // with this function, long before a click.
        onClick(button, panel,
                [call = actions[i].call, index](game::SlotPanel& shown) { (shown.*call)(index); });
    }
    // The values follow the order of the members of SlotPanel::Row. The two labels come last, the
    // name before the details.
    return {rect.gameObject(), image, leftLabel(name, 40), leftLabel(details, 26)};
}

// A window over the panel with a title; small by default, as for a text
// and two answers.
engine::RectTransform& dialog(engine::World& world, engine::RectTransform& window,
                              const std::string& name, const std::string& titleKey,
                              Vec2 size = {1000.0f, 460.0f}) {
    // The backdrop fills the window and the box is its direct child. Callers get the box to fill,
    // and reach the backdrop through parentRect() as the object to switch on and off, so nothing
    // may be put between the two.
    engine::RectTransform& backdrop = fullPanel(world, name, window);
    backdrop.gameObject().setActive(false);
    coloured(backdrop, {0.0f, 0.0f, 0.0f, 0.6f});
    engine::RectTransform& box = element(world, "Box", backdrop, {0.0f, 0.0f}, size);
    coloured(box, {0.1f, 0.14f, 0.24f, 1.0f});
    // An empty key leaves the title out.
    if (!titleKey.empty()) {
        localisedLabel(element(world, "Title", box, {0.0f, size.y * 0.5f - 60.0f}, {size.x, 70.0f}),
                       titleKey, 44);
    }
    return box;
}

// The list of sandbox files to import: a button for each file of the page.
void importer(engine::World& world, engine::RectTransform& window, game::SlotPanel& panel) {
    const engine::Handle<game::SlotPanel> handle(panel);
    engine::RectTransform& box =
        dialog(world, window, "Importer", "slot_import_title", kImporterBox);
    // The backdrop, not the box, so that showing the list also dims the panel behind it.
    panel.importer = box.parentRect()->gameObject();
    for (size_t i = 0; i < kFilesPerPage; ++i) {
        engine::RectTransform& face =
            buttonFace(world, "File (" + std::to_string(i) + ")", box,
                       {0.0f, 270.0f - static_cast<float>(i) * 120.0f}, {1000.0f, 100.0f});
        engine::Text& name = label(fullPanel(world, "FileName", face), 36);
        // Relies on buttonFace having put a Button on the face's own object; the component is
        // dereferenced unchecked.
        onClick(*face.gameObject().getComponent<engine::Button>(), handle,
                [i](game::SlotPanel& shown) { shown.ImportFile(i); });
        // Added in the order of `i`, so importRows[i] is the button that calls ImportFile(i).
        panel.importRows.push_back({face.gameObject(), name});
    }
    const float bottom = -kImporterBox.y * 0.5f + 80.0f;
    onClick(textButton(world, "Previous", box, {-400.0f, bottom}, {130.0f, 100.0f}, "previous"),
            handle, [](game::SlotPanel& shown) { shown.PreviousImportPage(); });
    onClick(textButton(world, "Next", box, {-250.0f, bottom}, {130.0f, 100.0f}, "next"), handle,
            [](game::SlotPanel& shown) { shown.NextImportPage(); });
    onClick(textButton(world, "Cancel", box, {300.0f, bottom}, {300.0f, 100.0f}, "cancel"), handle,
            [](game::SlotPanel& shown) { shown.CloseImporter(); });
}

void slotPanel(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui) {
    engine::RectTransform& window = popupWindow(world, "SlotPanel", canvas, kWindow, "slots_title");
    // The component sits on an object of its own and not on the window, so switching the window
    // off does not switch the component off with it.
    auto& panel = world.createObject("SlotKeeper").addComponent<game::SlotPanel>();
    const engine::Handle<game::SlotPanel> handle(panel);
    panel.window = window.parentRect()->gameObject();

    for (size_t i = 0; i < game::SlotPanel::kRowsPerPage; ++i) {
        // rows[i] is the row whose buttons pass i; the order of this loop keeps the two in step.
        panel.rows.push_back(row(world, window, i, handle));
    }
    const float bottom = -kWindow.y * 0.5f + 70.0f;
    onClick(textButton(world, "SaveNew", window, {-480.0f, bottom}, {420.0f, 100.0f}, "slot_save"),
            handle, [](game::SlotPanel& shown) { shown.SaveNew(); });
    onClick(textButton(world, "Import", window, {-90.0f, bottom}, {300.0f, 100.0f}, "slot_import"),
            handle, [](game::SlotPanel& shown) { shown.Import(); });
    onClick(textButton(world, "Previous", window, {300.0f, bottom}, {130.0f, 100.0f}, "previous"),
            handle, [](game::SlotPanel& shown) { shown.PreviousPage(); });
    panel.page = label(element(world, "Page", window, {450.0f, bottom}, {160.0f, 100.0f}), 40);
    onClick(textButton(world, "Next", window, {600.0f, bottom}, {130.0f, 100.0f}, "next"), handle,
            [](game::SlotPanel& shown) { shown.NextPage(); });
    panel.message = label(
        element(world, "Message", window, {0.0f, kWindow.y * 0.5f - 120.0f}, {1400.0f, 50.0f}), 32);
    // iconButton takes the click's action directly, so the handle is checked here instead of in
    // onClick.
    iconButton(world, "Close_Btn", window, {kWindow.x * 0.5f - 80.0f, kWindow.y * 0.5f - 25.0f},
               110.0f, "Sprites/Buttons/Close", "close", [handle] {
                   if (game::SlotPanel* shown = handle.get()) {
                       shown->Close();
                   }
               });

    // The dialogs are made after the rows and buttons of the window, which puts them on top.
    engine::RectTransform& question = dialog(world, window, "Question", "");
    panel.question = question.parentRect()->gameObject();
    panel.questionText =
        label(element(world, "Text", question, {0.0f, 80.0f}, {900.0f, 160.0f}), 42);
    onClick(textButton(world, "Yes", question, {-200.0f, -140.0f}, {300.0f, 110.0f}, "yes"), handle,
            [](game::SlotPanel& shown) { shown.Yes(); });
    onClick(textButton(world, "No", question, {200.0f, -140.0f}, {300.0f, 110.0f}, "no"), handle,
            [](game::SlotPanel& shown) { shown.No(); });

    engine::RectTransform& renamer = dialog(world, window, "Renamer", "slot_name_title");
    panel.renamer = renamer.parentRect()->gameObject();
    engine::RectTransform& field =
        element(world, "Field", renamer, {0.0f, 40.0f}, {860.0f, 100.0f});
    coloured(field, {0.02f, 0.03f, 0.06f, 1.0f});
    // The field is a coloured box with a plain label. No input control is made here, so the panel
    // itself has to put what is typed into the label.
    panel.typedName = label(fullPanel(world, "Typed", field), 44);
    onClick(textButton(world, "Keep", renamer, {-200.0f, -140.0f}, {300.0f, 110.0f}, "ok"), handle,
            [](game::SlotPanel& shown) { shown.KeepName(); });
    onClick(textButton(world, "Drop", renamer, {200.0f, -140.0f}, {300.0f, 110.0f}, "cancel"),
            handle, [](game::SlotPanel& shown) { shown.DropName(); });
    importer(world, window, panel);
    ui.slotPanel = handle;
}

void resumeOffer(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui) {
    engine::RectTransform& window =
        popupWindow(world, "ResumeOffer", canvas, {1100.0f, 560.0f}, "resume_title");
    localisedLabel(element(world, "Hint", window, {0.0f, 60.0f}, {1000.0f, 120.0f}), "resume_hint",
                   36);
    // Makes the action of either answer. The autosave is looked up at the click, and without one
    // the click does nothing. The services are held by plain pointer, so they must outlive these
    // buttons.
    const auto answer = [services = &world.services()](bool resume) {
        return [services, resume] {
            if (game::SandboxAutosave* autosave = game::SandboxAutosave::Instance.in(*services)) {
                resume ? autosave->Resume() : autosave->Discard();
            }
        };
    };
    textButton(world, "Resume", window, {-220.0f, -160.0f}, {340.0f, 110.0f}, "resume")
        .onClick.addSetup(answer(true));
    textButton(world, "Discard", window, {220.0f, -160.0f}, {340.0f, 110.0f}, "discard")
        .onClick.addSetup(answer(false));
    ui.resumeOffer = window.parentRect()->gameObject();
}

}  // namespace

// The offer is built second and so stands above the slot panel.
void buildSlotPopups(engine::World& world, engine::RectTransform& canvas, PlayInterface& ui) {
    slotPanel(world, canvas, ui);
    resumeOffer(world, canvas, ui);
}

std::function<void()> openSlotPanel(engine::Handle<game::GameCanvas> hub) {
    return [hub] {
        if (game::GameCanvas* shown = hub.get()) {
            // The hub's popup closes even when no SlotPanel is found. With the hub gone neither
            // step runs, since the panel is looked up through it.
            shown->Open_Popup(game::GAME_POPUPS::NONE);
            if (game::SlotPanel* panel = game::SlotPanel::Instance.in(*shown)) {
                panel->Open();
            }
        }
    };
}

}  // namespace scenes
