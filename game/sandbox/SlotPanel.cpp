/*
 * Drives the save-slot window: listing, saving, loading, renaming, deleting, exporting and
 * importing. Refresh reads the slots into `slots_`, and the row buttons find their slot there
 * through the current page. Steps that need consent go through Ask, which parks an action until
 * Yes or No. Results are shown through Say, after any Refresh, since Refresh may write a message
 * of its own. Renaming and the return of the window after a thumbnail are carried on frame by
 * frame in update().
 */
#include "game/sandbox/SlotPanel.h"

#include <algorithm>
#include <ctime>
#include <system_error>
#include <utility>

#include "engine/image/SpriteLibrary.h"
#include "engine/input/Input.h"
#include "engine/render/FramePictures.h"
#include "engine/scene/SignalTarget.h"
#include "engine/time/Clock.h"
#include "game/core/GameNews.h"
#include "game/sandbox/SandboxKeeper.h"
#include "game/sandbox/SlotLoad.h"
#include "game/services/LocalizationManager.h"

namespace game {
namespace {

// Takes the last character (not the last byte) off UTF-8 text.
void DropLastCharacter(std::string& text) {
    // Bytes of the form 10xxxxxx continue a character, so they are dropped until its first byte
    // has gone too: for "é" (C3 A9), A9 goes and the loop runs on, then C3 goes and it stops.
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.back());
        text.pop_back();
        if ((byte & 0xC0) != 0x80) {
            return;
        }
    }
}

size_t CharactersIn(const std::string& text) {
    // Counts the bytes that begin a character, so "水枪" is 2 though it takes 6 bytes.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

}  // namespace

void SlotPanel::awake() {
    Instance.take(*this);
    GameNews& news = GameNews::of(services());
    const engine::SignalTarget self = engine::signalTarget(*this);
    // Placing or erasing marks the sandbox as unsaved, and LoadRow then asks before replacing it.
    // A successful save or a finished load clears the mark.
    news.itemPlaced.add(
        {self, "Unsaved", [this](engine::GameObject&, ITEM_TYPE, int32_t) { unsaved_ = true; }});
    news.erasingAll.add({self, "Unsaved", [this] { unsaved_ = true; }});
}

std::string SlotPanel::Text(const std::string& key) const {
    const std::string* text = LocalizationManager::GetInstance(services()).GetValue(key);
    // A key without a translation is shown as it is.
    return text ? *text : key;
}

void SlotPanel::Say(const std::string& key, const std::string& detail) {
    if (engine::Text* shown = message.get()) {
        // With an empty key the detail stands alone, so Say("") clears the message.
        shown->setText(key.empty() ? detail : Text(key) + detail);
    }
}

void SlotPanel::Open() {
    page_ = 0;
    // Cleared before Refresh, which may put the notice of an empty list there.
    Say("");
    Refresh();
    if (engine::GameObject* panel = window.get()) {
        panel->setActive(true);
    }
}

void SlotPanel::Close() {
    // Forgotten first, or update() would bring the window back after it was closed during a
    // thumbnail.
    hiddenSince_.reset();
    StopTyping();
    onYes_ = nullptr;
    for (const auto* part : {&question, &renamer, &importer, &window}) {
        if (engine::GameObject* object = part->get()) {
            object->setActive(false);
        }
    }
}

void SlotPanel::Refresh() {
    slots_ = SandboxSlots::Of(services()).List();
    // Rounded up, and at least 1 so that an empty list reads "1 / 1". With 5 rows to a page, 11
    // slots would give (11 + 4) / 5 = 3 pages.
    const size_t pages = std::max<size_t>(1, (slots_.size() + kRowsPerPage - 1) / kRowsPerPage);
    // Deleting the only slot on the last page leaves `page_` one too high; this steps it back.
    page_ = std::min(page_, pages - 1);
    if (engine::Text* label = page.get()) {
        label->setText(std::to_string(page_ + 1) + " / " + std::to_string(pages));
    }
    for (size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const SlotEntry* slot = EntryOf(i);
        if (engine::GameObject* object = row.object.get()) {
            object->setActive(slot != nullptr);
        }
        if (!slot) {
            continue;
        }
        const std::string time = SandboxSlots::TimeName(slot->savedAt);
        if (engine::Text* name = row.name.get()) {
            name->setText(slot->name.empty() ? time : slot->name);
        }
        if (engine::Text* details = row.details.get()) {
            // A slot that could not be read shows its error in place of the counts.
            details->setText(
                slot->error.empty()
                    ? time + "   " + Text("slot_foes") + " " + std::to_string(slot->enemySide) +
                          "   " + Text("slot_allies") + " " + std::to_string(slot->allySide) +
                          "   " + Text("slot_others") + " " + std::to_string(slot->noSide)
                    : Text("slot_unreadable") + slot->error);
        }
        if (engine::Image* picture = row.thumbnail.get()) {
            picture->setSprite(slot->thumbnail ? engine::SpriteLibrary::fromFile(*slot->thumbnail)
                                               : nullptr);
        }
    }
    if (slots_.empty()) {
        Say("slot_none");
    }
}

const SlotEntry* SlotPanel::EntryOf(size_t row) const {
    const size_t index = page_ * kRowsPerPage + row;
    // The pointer leads into `slots_` and holds only until the next Refresh, so actions that run
    // later copy the id instead.
    return index < slots_.size() ? &slots_[index] : nullptr;
}

void SlotPanel::NextPage() {
    // Turns only when a slot lies beyond this page, so a last page that is exactly full is not
    // followed by an empty one.
    if ((page_ + 1) * kRowsPerPage < slots_.size()) {
        ++page_;
        Refresh();
    }
}

void SlotPanel::PreviousPage() {
    if (page_ > 0) {
        --page_;
        Refresh();
    }
}

void SlotPanel::SaveNew() {
    const SandboxKeeper* keeper = SandboxKeeper::Instance.in(*this);
    if (!keeper) {
        Say("slot_failed", "no sandbox");
        return;
    }
    SandboxSlots slots = SandboxSlots::Of(services());
    const SlotSaved saved = slots.Save(keeper->Capture(), static_cast<int64_t>(std::time(nullptr)));
    if (!saved.error.empty()) {
        // The save has already failed; the number of slots only picks which message explains it.
        Say(slots.List().size() >= SandboxSlots::kMostSlots ? "slot_full" : "slot_failed",
            saved.error);
        return;
    }
    unsaved_ = false;
    page_ = 0;
    Refresh();
    Say("slot_saved");
    // Comes last because it hides the window, and only a slot already saved has an id to name the
    // picture by.
    TakeThumbnail(slots.ThumbnailOf(saved.id));
}

void SlotPanel::TakeThumbnail(const std::filesystem::path& path) {
    // A handle, since the panel may be gone by the time the picture is reported.
    const engine::Handle<SlotPanel> self(*this);
    const bool asked = service<engine::FramePictures>().ask(path, [self](bool written) {
        SlotPanel* panel = self.get();
        if (written && panel && panel->window && panel->window->activeSelf()) {
            panel->Refresh();
        }
    });
    engine::GameObject* panel = window.get();
    // If the picture was not taken on, the window stays up.
    if (asked && panel) {
        // The picture is of the sandbox, not of the panel over it: the panel
        // is away for the frame it is taken from.
        panel->setActive(false);
        hiddenSince_ = service<engine::Clock>().frameCount();
    }
}

void SlotPanel::LoadRow(size_t row) {
    const SlotEntry* slot = EntryOf(row);
    if (!slot) {
        return;
    }
    // Asks only when there is something to lose: changes since the last save or load, and objects
    // still placed.
    if (unsaved_ && SandboxHoldsObjects(*this)) {
        Ask("slot_ask_load", [this, id = slot->id] { Load(id); });
    } else {
        Load(slot->id);
    }
}

void SlotPanel::Load(const std::string& id) {
    const SandboxReading reading = SandboxSlots::Of(services()).Load(id);
    if (!reading.file) {
        Say("slot_unreadable", reading.error);
        return;
    }
    const engine::Handle<SlotPanel> self(*this);
    // LoadSandbox may return while a video is still to be watched, so the mark is cleared and the
    // panel closed in the callback, once the sandbox is in place.
    LoadSandbox(*this, *reading.file, "slot " + id, [self] {
        if (SlotPanel* panel = self.get()) {
            panel->unsaved_ = false;
            panel->Close();
        }
    });
}

void SlotPanel::DeleteRow(size_t row) {
    const SlotEntry* slot = EntryOf(row);
    if (!slot) {
        return;
    }
    Ask("slot_ask_delete", [this, id = slot->id] {
        if (const std::string failure = SandboxSlots::Of(services()).Delete(id); !failure.empty()) {
            Say("slot_failed", failure);
            return;
        }
        Refresh();
        // Said after Refresh, which writes "slot_none" when the last slot has just been deleted.
        Say("slot_deleted");
    });
}

void SlotPanel::ExportRow(size_t row) {
    const SlotEntry* slot = EntryOf(row);
    if (!slot) {
        return;
    }
    const std::optional<std::filesystem::path> to =
        SandboxSlots::Of(services()).ExportPathOf(slot->id);
    if (!to) {
        Say("slot_unreadable", slot->error);
        return;
    }
    std::error_code error;
    // The overload with an error code does not throw; a check that fails counts as no file there,
    // and the export goes ahead.
    if (std::filesystem::exists(*to, error)) {
        Ask("slot_ask_overwrite", [this, id = slot->id, to = *to] { Export(id, to); });
    } else {
        Export(slot->id, *to);
    }
}

void SlotPanel::Export(const std::string& id, const std::filesystem::path& to) {
    if (const std::string failure = SandboxSlots::Of(services()).Export(id, to); !failure.empty()) {
        Say("slot_failed", failure);
        return;
    }
    Say("slot_exported", "sandboxes/" + to.filename().string());
}

void SlotPanel::Import() {
    // The list is read once for each opening of the importer, and its pages and buttons then index
    // this same copy.
    importable_ = SandboxSlots::Of(services()).Importable();
    if (importable_.empty()) {
        Say("slot_import_none");
        return;
    }
    importPage_ = 0;
    ShowImportPage();
    if (engine::GameObject* shown = importer.get()) {
        shown->setActive(true);
    }
}

void SlotPanel::ShowImportPage() {
    for (size_t i = 0; i < importRows.size(); ++i) {
        // A page is as long as there are buttons: with 4 of them, button 1 on page 2 (both counted
        // from 0) stands for file 2 * 4 + 1 = 9.
        const size_t index = importPage_ * importRows.size() + i;
        const bool shown = index < importable_.size();
        if (engine::GameObject* button = importRows[i].button.get()) {
            button->setActive(shown);
        }
        if (engine::Text* name = importRows[i].name.get(); name && shown) {
            name->setText(importable_[index].filename().string());
        }
    }
}

void SlotPanel::NextImportPage() {
    if ((importPage_ + 1) * importRows.size() < importable_.size()) {
        ++importPage_;
        ShowImportPage();
    }
}

void SlotPanel::PreviousImportPage() {
    if (importPage_ > 0) {
        --importPage_;
        ShowImportPage();
    }
}

void SlotPanel::ImportFile(size_t row) {
    const size_t index = importPage_ * importRows.size() + row;
    if (index >= importable_.size()) {
        return;
    }
    const std::filesystem::path file = importable_[index];
    // The importer closes whether the import works or not, so the message is read on the main
    // window.
    CloseImporter();
    SandboxSlots slots = SandboxSlots::Of(services());
    const SlotSaved saved = slots.Import(file, static_cast<int64_t>(std::time(nullptr)));
    if (!saved.error.empty()) {
        Say(slots.List().size() >= SandboxSlots::kMostSlots ? "slot_full" : "slot_import_refused",
            saved.error);
        return;
    }
    // Back to the first page, as after a new save.
    page_ = 0;
    Refresh();
    std::string said = file.filename().string();
    // An import can succeed with some records left out; their number is added to the message.
    if (saved.skipped > 0) {
        said += "   " + Text("slot_left_out") + std::to_string(saved.skipped);
    }
    Say("slot_imported", said);
}

void SlotPanel::CloseImporter() {
    if (engine::GameObject* shown = importer.get()) {
        shown->setActive(false);
    }
}

void SlotPanel::Ask(const std::string& key, std::function<void()> yes) {
    // One action is held at a time, so a new question replaces an unanswered one.
    onYes_ = std::move(yes);
    if (engine::Text* text = questionText.get()) {
        text->setText(Text(key));
    }
    if (engine::GameObject* shown = question.get()) {
        shown->setActive(true);
    }
}

void SlotPanel::Yes() {
    if (engine::GameObject* shown = question.get()) {
        shown->setActive(false);
    }
    // Emptied before the action runs: a load may call Close(), which clears `onYes_`, and the
    // action must not be destroyed while it is running. It also leaves the action free to ask a
    // question of its own.
    if (auto yes = std::exchange(onYes_, nullptr)) {
        yes();
    }
}

void SlotPanel::No() {
    onYes_ = nullptr;
    if (engine::GameObject* shown = question.get()) {
        shown->setActive(false);
    }
}

void SlotPanel::RenameRow(size_t row) {
    const SlotEntry* slot = EntryOf(row);
    if (!slot) {
        return;
    }
    // Having an id here is what makes update() take in typed text, until StopTyping clears it.
    renaming_ = slot->id;
    typed_ = slot->name;
    service<engine::Input>().startTextInput();
    ShowTyped();
    if (engine::GameObject* shown = renamer.get()) {
        shown->setActive(true);
    }
}

void SlotPanel::update() {
    // Away for two frames: the picture is of the frame asked in or the next.
    if (hiddenSince_ && service<engine::Clock>().frameCount() > *hiddenSince_ + 1) {
        hiddenSince_.reset();
        if (engine::GameObject* panel = window.get()) {
            panel->setActive(true);
        }
    }
    if (!renaming_) {
        return;
    }
    const engine::Input& input = service<engine::Input>();
    for (char c : input.typedText()) {
        // One line: the platform's text never brings a line break, a paste may.
        if (c != '\n' && c != '\r') {
            typed_ += c;
        }
    }
    // Cut from the end and by whole characters, so typing past the limit has no effect and no
    // character is left in halves.
    while (CharactersIn(typed_) > SandboxSlots::kLongestName) {
        DropLastCharacter(typed_);
    }
    if (input.typingKeyWentDown(engine::Key::Backspace)) {
        DropLastCharacter(typed_);
    }
    ShowTyped();
    // Looked at after the text is taken in, so letters typed in the same frame as Return are part
    // of the name.
    if (input.typingKeyWentDown(engine::Key::Return)) {
        KeepName();
    } else if (input.typingKeyWentDown(engine::Key::Escape)) {
        DropName();
    }
}

void SlotPanel::ShowTyped() {
    if (engine::Text* shown = typedName.get()) {
        shown->setText(typed_ + "|");
    }
}

void SlotPanel::KeepName() {
    if (!renaming_) {
        return;
    }
    // Copied because StopTyping clears `renaming_`; `typed_` is left alone there and still holds
    // the new name.
    const std::string id = *renaming_;
    StopTyping();
    if (const std::string failure = SandboxSlots::Of(services()).Rename(id, typed_);
        !failure.empty()) {
        Say("slot_failed", failure);
        return;
    }
    Refresh();
    Say("slot_renamed");
}

void SlotPanel::DropName() {
    StopTyping();
}

void SlotPanel::StopTyping() {
    // Close() comes here without a rename under way too, so text input is stopped only if
    // RenameRow started it.
    if (renaming_) {
        service<engine::Input>().stopTextInput();
    }
    renaming_.reset();
    if (engine::GameObject* shown = renamer.get()) {
        shown->setActive(false);
    }
}

}  // namespace game
