#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ManagerInstance.h"
#include "game/sandbox/SandboxSlots.h"

namespace game {

// The panel of kept sandboxes in the play scene: the slots a page at a
// time, each with its picture, name (its time until renamed), time and
// counts of each side; saves the sandbox as a new slot and loads, renames,
// exports and deletes slots, and imports the sandbox files of the slots'
// folder that are not slots as new slots. A load that would lose changes
// made since the last save or load asks first; a delete always does, and
// so does an export over a file that is there.
class SlotPanel : public engine::Component {
public:
    static constexpr ManagerInstance<SlotPanel> Instance{};
    static constexpr size_t kRowsPerPage = 5;

    // One row of the page.
    struct Row {
        engine::Handle<engine::GameObject> object;
        engine::Handle<engine::Image> thumbnail;
        engine::Handle<engine::Text> name;
        engine::Handle<engine::Text> details;
    };

    // The panel itself, shown by Open.
    engine::Handle<engine::GameObject> window;
    std::vector<Row> rows;
    engine::Handle<engine::Text> page;
    // Says what the last action did, or why it did nothing.
    engine::Handle<engine::Text> message;
    // The question before a load or a delete, with its text.
    engine::Handle<engine::GameObject> question;
    engine::Handle<engine::Text> questionText;
    // The name being typed, shown while renaming.
    engine::Handle<engine::GameObject> renamer;
    engine::Handle<engine::Text> typedName;
    // The list of files to import, a page at a time, each a button with its
    // file name.
    struct FileRow {
        engine::Handle<engine::GameObject> button;
        engine::Handle<engine::Text> name;
    };
    engine::Handle<engine::GameObject> importer;
    std::vector<FileRow> importRows;

    void Open();
    void Close();
    void SaveNew();
    void LoadRow(size_t row);
    void RenameRow(size_t row);
    void DeleteRow(size_t row);
    void ExportRow(size_t row);
    // Shows the files to import, or says there are none.
    void Import();
    void ImportFile(size_t row);
    void NextImportPage();
    void PreviousImportPage();
    void CloseImporter();
    void NextPage();
    void PreviousPage();
    // The question's answers.
    void Yes();
    void No();
    // The typed name's answers.
    void KeepName();
    void DropName();

    // Whether the sandbox changed since it was last saved to a slot or loaded.
    bool Unsaved() const { return unsaved_; }
    // Reads the slots again and shows the page.
    void Refresh();

protected:
    // Registers and follows the sandbox's changes.
    void awake() override;
    // Takes the typed text while renaming (Return keeps it, Escape drops it);
    // brings the panel back after a picture.
    void update() override;

private:
    const SlotEntry* EntryOf(size_t row) const;
    void Load(const std::string& id);
    void Ask(const std::string& key, std::function<void()> yes);
    void Say(const std::string& key, const std::string& detail = "");
    std::string Text(const std::string& key) const;
    // Asks for the next frame as the slot's picture, the panel away from it.
    void TakeThumbnail(const std::filesystem::path& path);
    void ShowTyped();
    void StopTyping();
    void Export(const std::string& id, const std::filesystem::path& to);
    void ShowImportPage();

    std::vector<SlotEntry> slots_;
    size_t page_ = 0;
    std::function<void()> onYes_;
    std::optional<std::string> renaming_;
    std::string typed_;
    std::vector<std::filesystem::path> importable_;
    size_t importPage_ = 0;
    bool unsaved_ = false;
    // The frame the panel was put away in for a picture; it comes back after.
    std::optional<uint64_t> hiddenSince_;
};

}  // namespace game
