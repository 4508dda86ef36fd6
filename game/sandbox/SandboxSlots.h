#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Services.h"
#include "game/sandbox/SandboxFile.h"

namespace game {

// One kept sandbox as a list of them shows it.
struct SlotEntry {
    // The slot's file name without ".sandbox": the time it was first saved.
    std::string id;
    // Given by the player; empty until renamed.
    std::string name;
    // When it was last saved, in seconds since 1970 (UTC).
    int64_t savedAt = 0;
    // Placed objects by side: the side the player fights (paper targets and
    // enemies), the allies, and what takes no side (ships, construction).
    int32_t enemySide = 0;
    int32_t allySide = 0;
    int32_t noSide = 0;
    // The picture beside the file, when there is one.
    std::optional<std::filesystem::path> thumbnail;
    // Why the slot's file does not read; empty when it does.
    std::string error;
};

// What a save gives: the slot written, or why nothing was.
struct SlotSaved {
    std::string id;
    std::string error;
    // Objects of kinds this build does not know, left out of an imported file.
    int32_t skipped = 0;
};

// The player's named sandboxes, one file each in the data folder's
// `sandboxes/` (apart from the stored settings, so clearing those keeps
// them), each with an optional PNG thumbnail beside it. Every write goes
// aside first and then replaces the slot, so a stop at any moment leaves
// each slot as it was before or after.
class SandboxSlots {
public:
    static constexpr size_t kMostSlots = 20;
    static constexpr size_t kLongestName = 40;

    explicit SandboxSlots(std::filesystem::path folder);
    // The slots of the data folder the world's settings are kept in.
    static SandboxSlots Of(const engine::Services& services);

    // Newest first; a slot whose file does not read is listed with the reason.
    std::vector<SlotEntry> List() const;
    // Saves as a new slot named by `now`, or over slot `over` (keeping its
    // name); refused when all slots are taken or the disk refuses.
    SlotSaved Save(const SandboxSnapshot& sandbox, int64_t now,
                   const std::optional<std::string>& over = std::nullopt);
    SandboxReading Load(const std::string& id) const;
    // Gives the slot a name (an empty one goes back to its time); "" once
    // done, else the reason.
    std::string Rename(const std::string& id, const std::string& name);
    // Takes the slot and its thumbnail away; "" once done, else the reason.
    std::string Delete(const std::string& id);
    // Where the slot's thumbnail goes, whether or not it is there: the frame
    // at saving, asked of a ScreenshotQueue whose writer is Thumbnail::write.
    std::filesystem::path ThumbnailOf(const std::string& id) const;
    // The time a slot is known by until renamed, "2027-01-01 22:15", local.
    static std::string TimeName(int64_t savedAt);

    // Where an export of the slot goes: a file of the folder named after the
    // slot as the list shows it, never one a list of slots would take up;
    // none when the slot does not read.
    std::optional<std::filesystem::path> ExportPathOf(const std::string& id) const;
    // Writes the slot to `to` (aside, then replacing what is there); "" once
    // done, else the reason.
    std::string Export(const std::string& id, const std::filesystem::path& to) const;
    // The sandbox files of the folder that are not slots (exported, or put
    // there to share), by name.
    std::vector<std::filesystem::path> Importable() const;
    // Reads `file` into a new slot named as the file is (by its name, else
    // its file name) and saved `now`; a refused file changes nothing.
    SlotSaved Import(const std::filesystem::path& file, int64_t now);

    const std::filesystem::path& folder() const { return folder_; }

private:
    // Writes `file` as a new slot named by its time of saving.
    SlotSaved SaveAsNew(const SandboxFile& file);
    std::filesystem::path FileOf(const std::string& id) const;
    // An id is a plain file name of the folder, never a path out of it.
    static bool IsId(const std::string& id);

    std::filesystem::path folder_;
};

}  // namespace game
