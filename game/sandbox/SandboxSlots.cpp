/*
 * Keeps sandboxes as files in one folder, where the file name tells slots from the rest: a stem of
 * digits and dashes is a slot, any other is an export or a file to import. Only the folder's path
 * is held in memory, so each call works from what is on disk at that moment. Reading, writing over
 * or deleting a slot first passes its id through IsId(). Save() and Import() both make new slots
 * through SaveAsNew(), which holds the limit on their number and picks a free id.
 */
#include "game/sandbox/SandboxSlots.h"

#include <algorithm>
#include <ctime>
#include <string_view>
#include <system_error>

#include "engine/store/KeyValueStore.h"

namespace game {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".sandbox";

// `time` by a strftime format, in UTC or in local time.
std::string Formatted(int64_t time, const char* format, bool utc) {
    const auto seconds = static_cast<std::time_t>(time);
    std::tm parts{};
    if (utc) {
        gmtime_r(&seconds, &parts);
    } else {
        localtime_r(&seconds, &parts);
    }
    // Room for the 16 characters of "2027-01-01 22:15" and the closing null. strftime() returns 0
    // when the text does not fit, which would give an empty string.
    char text[32];
    return std::string(text, std::strftime(text, sizeof text, format, &parts));
}

// "20270101-221530": the id of a slot first saved at `time`.
std::string IdOf(int64_t time) {
    // In UTC, so that a change of time zone or to winter time cannot give a later save an earlier
    // id.
    return Formatted(time, "%Y%m%d-%H%M%S", true);
}

// A name of one line, cut at a whole character and trimmed of spaces.
std::string Tidy(std::string name) {
    // Line breaks turn into spaces first, so those at either end are trimmed with the other spaces
    // below.
    std::replace_if(
        name.begin(), name.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    size_t characters = 0;
    for (size_t at = 0; at < name.size(); ++at) {
        // Counting UTF-8 lead bytes counts characters.
        if ((static_cast<unsigned char>(name[at]) & 0xC0u) != 0x80u &&
            ++characters > SandboxSlots::kLongestName) {
            // Reached at the lead byte of character 41, so the 40 before it stay whole. The
            // trimming comes after the cut and also takes a space the cut left at the end.
            name.resize(at);
            break;
        }
    }
    const size_t first = name.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return name.substr(first, name.find_last_not_of(' ') - first + 1);
}

SlotSaved Failed(std::string why) {
    SlotSaved saved;
    saved.error = std::move(why);
    return saved;
}

}  // namespace

SandboxSlots::SandboxSlots(fs::path folder) : folder_(std::move(folder)) {}

SandboxSlots SandboxSlots::Of(const engine::Services& services) {
    return SandboxSlots(services.get<engine::KeyValueStore>().file().parent_path() / "sandboxes");
}

bool SandboxSlots::IsId(const std::string& id) {
    // With no dots or slashes an id cannot lead out of the folder. The dash also lets through the
    // numbered ids of SaveAsNew(), such as "20270101-221530-2".
    return !id.empty() && id.size() < 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || c == '-';
    });
}

fs::path SandboxSlots::FileOf(const std::string& id) const {
    return folder_ / (id + std::string(kExtension));
}

fs::path SandboxSlots::ThumbnailOf(const std::string& id) const {
    return folder_ / (id + ".png");
}

std::string SandboxSlots::TimeName(int64_t savedAt) {
    return Formatted(savedAt, "%F %R", false);
}

std::vector<SlotEntry> SandboxSlots::List() const {
    std::vector<SlotEntry> slots;
    std::error_code error;
    // A folder that does not exist yet sets `error` and yields no entries, so the list is empty.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const fs::path& path = entry.path();
        const std::string id = path.stem().string();
        if (path.extension() != kExtension || !IsId(id)) {
            continue;
        }
        SlotEntry slot;
        slot.id = id;
        const SandboxReading reading = ReadSandboxFile(path);
        if (!reading.file) {
            slot.error = reading.error;
            // An unreadable slot still counts towards kMostSlots. Its savedAt stays 0, which sorts
            // it behind the dated ones.
            slots.push_back(std::move(slot));
            continue;
        }
        slot.name = reading.file->name;
        slot.savedAt = reading.file->savedAt;
        for (const PlacedObject& object : reading.file->sandbox.objects) {
            const bool enemy = object.side == ITEM_TYPE::PAPER || object.side == ITEM_TYPE::ENEMIES;
            // The nested choice yields the counter itself, so one increment serves all three, and
            // together they add up to the number of objects.
            ++(enemy                              ? slot.enemySide
               : object.side == ITEM_TYPE::ALLIES ? slot.allySide
                                                  : slot.noSide);
        }
        if (fs::exists(ThumbnailOf(id), error)) {
            slot.thumbnail = ThumbnailOf(id);
        }
        slots.push_back(std::move(slot));
    }
    // Ids settle equal times, so the order does not depend on how the file system hands out the
    // entries.
    std::sort(slots.begin(), slots.end(), [](const SlotEntry& a, const SlotEntry& b) {
        return a.savedAt != b.savedAt ? a.savedAt > b.savedAt : a.id > b.id;
    });
    return slots;
}

SlotSaved SandboxSlots::Save(const SandboxSnapshot& sandbox, int64_t now,
                             const std::optional<std::string>& over) {
    SandboxFile file;
    file.sandbox = sandbox;
    file.savedAt = now;
    if (!over) {
        return SaveAsNew(file);
    }
    if (!IsId(*over) || !fs::exists(FileOf(*over))) {
        return Failed("there is no slot \"" + *over + "\"");
    }
    // If the old file does not read, there is no name to keep and the save goes ahead unnamed, so
    // such a slot can still be saved over.
    if (const SandboxReading old = Load(*over); old.file) {
        file.name = old.file->name;
    }
    if (std::string failure = WriteSandboxFile(FileOf(*over), file); !failure.empty()) {
        return Failed("slot " + *over + " was not saved: " + failure);
    }
    SlotSaved saved;
    // The id still tells the first save and leads to the same thumbnail path; only savedAt is new,
    // which moves the slot up the list.
    saved.id = *over;
    return saved;
}

SlotSaved SandboxSlots::SaveAsNew(const SandboxFile& file) {
    if (List().size() >= kMostSlots) {
        return Failed("all " + std::to_string(kMostSlots) +
                      " slots are taken: save over one or delete one");
    }
    std::string id = IdOf(file.savedAt);
    // Two saves in one second get a number, rather than one replacing the other.
    for (int n = 2; fs::exists(FileOf(id)); ++n) {
        // Built from the time afresh in each round, so the third save in a second ends in "-3" and
        // not in "-2-3".
        id = IdOf(file.savedAt) + "-" + std::to_string(n);
    }
    std::error_code error;
    fs::create_directories(folder_, error);
    // A folder that is already there is not an error to create_directories().
    if (error) {
        return Failed("the folder " + folder_.string() + " cannot be made: " + error.message());
    }
    if (std::string failure = WriteSandboxFile(FileOf(id), file); !failure.empty()) {
        return Failed("slot " + id + " was not saved: " + failure);
    }
    SlotSaved saved;
    saved.id = id;
    return saved;
}

SandboxReading SandboxSlots::Load(const std::string& id) const {
    if (!IsId(id)) {
        SandboxReading none;
        none.error = "there is no slot \"" + id + "\"";
        return none;
    }
    return ReadSandboxFile(FileOf(id));
}

std::string SandboxSlots::Rename(const std::string& id, const std::string& name) {
    SandboxReading reading = Load(id);
    if (!reading.file) {
        return "slot " + id + " cannot be renamed: " + reading.error;
    }
    // savedAt stays as it was read, so a rename does not move the slot in the list.
    reading.file->name = Tidy(name);
    if (std::string failure = WriteSandboxFile(FileOf(id), *reading.file); !failure.empty()) {
        return "slot " + id + " was not renamed: " + failure;
    }
    return {};
}

std::string SandboxSlots::Delete(const std::string& id) {
    std::error_code error;
    // remove() returns false without an error when there is no such file, so a reason is added
    // only if the system gave one.
    if (!IsId(id) || !fs::remove(FileOf(id), error)) {
        return "there is no slot \"" + id + "\"" + (error ? ": " + error.message() : "");
    }
    // The result is ignored, because a slot need not have a thumbnail.
    fs::remove(ThumbnailOf(id), error);
    return {};
}

std::optional<fs::path> SandboxSlots::ExportPathOf(const std::string& id) const {
    const SandboxReading reading = Load(id);
    if (!reading.file) {
        return std::nullopt;
    }
    std::string stem =
        reading.file->name.empty() ? TimeName(reading.file->savedAt) : reading.file->name;
    // A name every system takes as one file name: no separators, no
    // characters a desktop refuses, no hidden file.
    for (char& c : stem) {
        // An unnamed slot's "2027-01-01 22:15" becomes "2027-01-01 22.15". Going byte by byte
        // leaves UTF-8 letters whole, since their bytes are 0x80 or above, and the cast below
        // keeps those from counting as negative.
        if (c == ':') {
            c = '.';
        } else if (static_cast<unsigned char>(c) < 0x20 ||
                   std::string_view("/\\*?\"<>|").find(c) != std::string_view::npos) {
            c = '_';
        }
    }
    if (!stem.empty() && stem.front() == '.') {
        stem.front() = '_';
    }
    // A name of digits and dashes alone would be listed as a slot.
    if (IsId(stem)) {
        // A slot named "2027" is exported as "sandbox 2027.sandbox", whose letters and space fail
        // IsId(), so Importable() can list it.
        stem = "sandbox " + stem;
    }
    return folder_ / (stem + std::string(kExtension));
}

std::string SandboxSlots::Export(const std::string& id, const fs::path& to) const {
    const SandboxReading reading = Load(id);
    if (!reading.file) {
        return "slot " + id + " cannot be exported: " + reading.error;
    }
    if (std::string failure = WriteSandboxFile(to, *reading.file); !failure.empty()) {
        return to.filename().string() + " was not written: " + failure;
    }
    return {};
}

std::vector<fs::path> SandboxSlots::Importable() const {
    std::vector<fs::path> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder_, error)) {
        const fs::path& path = entry.path();
        if (path.extension() == kExtension && !IsId(path.stem().string()) &&
            entry.is_regular_file(error)) {
            files.push_back(path);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

SlotSaved SandboxSlots::Import(const fs::path& file, int64_t now) {
    // SaveAsNew() checks this again; checking here spares reading the file and lets the message
    // name it.
    if (List().size() >= kMostSlots) {
        return Failed("all " + std::to_string(kMostSlots) +
                      " slots are taken: delete one to import " + file.filename().string());
    }
    SandboxReading reading = ReadSandboxFile(file);
    if (!reading.file) {
        return Failed(file.filename().string() + ": " + reading.error);
    }
    if (reading.file->name.empty()) {
        reading.file->name = Tidy(file.stem().string());
    }
    // The new slot's id is built from this time, not from the time stored in the file.
    reading.file->savedAt = now;
    SlotSaved saved = SaveAsNew(*reading.file);
    // Set last, because SaveAsNew() returns a fresh result that knows nothing of the reading.
    saved.skipped = reading.skipped;
    return saved;
}

}  // namespace game
