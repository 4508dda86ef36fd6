/*
 * Turns a sandbox into a text file of one record a line, and back. EncodeSandbox() builds the body
 * and SealSandbox() sets a header line before it, with the format version, the body's length and
 * its checksum. DecodeSandbox() checks from the outside in: header, version, length, checksum, and
 * only then the lines, each split by Words, whose first fault becomes the message. A single fault
 * refuses the whole file, while an intact object line of an unknown kind is only counted as
 * skipped.
 */
#include "game/sandbox/SandboxFile.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/store/ReplaceFile.h"

namespace game {
namespace {

constexpr std::string_view kMagic = "space-sandbox-file";
// A header is a short line; what has no line break this early is no header.
constexpr size_t kLongestHeader = 80;
// Every kind, read by the name the file gives it.
constexpr ITEM_TYPE kKinds[] = {ITEM_TYPE::PAPER, ITEM_TYPE::ENEMIES,      ITEM_TYPE::ALLIES,
                                ITEM_TYPE::SHIPS, ITEM_TYPE::CONSTRUCTION, ITEM_TYPE::SYRINGES,
                                ITEM_TYPE::OTHERS};

// CRC-32 (the one of zip and PNG) of the body, so that a changed byte shows.
uint32_t Crc32(std::string_view bytes) {
    // Made once, at the first call. Entry n is what eight single-bit steps make of the byte n, so
    // the loop below can take a whole byte at a time.
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> made{};
        for (uint32_t n = 0; n < made.size(); ++n) {
            uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit) {
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            made[n] = c;
        }
        return made;
    }();
    // Starting from all ones makes leading zero bytes count; with the inversion at the end, an
    // empty body gives 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc = table[(crc ^ static_cast<uint8_t>(byte)) & 0xFFu] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// Goes through the same ToString() that writes the kinds, so a text changed there turns the
// objects of files already written into skipped ones.
std::optional<ITEM_TYPE> KindNamed(std::string_view name) {
    for (const ITEM_TYPE kind : kKinds) {
        if (ToString(kind) == name) {
            return kind;
        }
    }
    return std::nullopt;
}

// Shortest text that reads back as the same float.
void Put(std::string& out, float value) {
    // The shortest form of a float, such as -1.1754944e-38 with its 14 characters, fits well
    // within 32, so the call's error is not looked at.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // Each value brings its own leading space, so the labels before numbers end without one; two
    // spaces in a row would read as an empty word.
    out += ' ';
    out.append(text, end);
}

void Put(std::string& out, engine::Vec3 v) {
    Put(out, v.x);
    Put(out, v.y);
    Put(out, v.z);
}

// The real part w goes first, the order in which Words::Rotation() reads it.
void Put(std::string& out, engine::Quat q) {
    Put(out, q.w);
    Put(out, q.x);
    Put(out, q.y);
    Put(out, q.z);
}

template <class Number>
void PutWhole(std::string& out, Number value) {
    out += ' ';
    out += std::to_string(value);
}

// The words of one body line, read left to right; the first fault stops it
// and is kept for the message.
class Words {
public:
    // The words are views into the line, whose text must outlive this object. Each space parts two
    // words: "a  b" gives three, the middle one empty, and an empty line gives one empty word.
    explicit Words(std::string_view line) {
        size_t start = 0;
        while (start <= line.size()) {
            const size_t space = line.find(' ', start);
            const size_t end = space == std::string_view::npos ? line.size() : space;
            words_.push_back(line.substr(start, end - start));
            start = end + 1;
        }
    }

    // Past the end it records a fault and gives an empty word, so the readers can go through a
    // whole record without a test after each word.
    std::string_view Next() {
        if (next_ >= words_.size()) {
            Fail("it ends early");
            return {};
        }
        return words_[next_++];
    }
    void Expect(std::string_view label) {
        if (const std::string_view word = Next(); fault_.empty() && word != label) {
            Fail("\"" + std::string(label) + "\" expected, not \"" + std::string(word) + "\"");
        }
    }
    float Float() {
        const std::string_view word = Next();
        float value = 0.0f;
        // Reading may stop inside the word, as at the x of "1.5x", so the end is compared too.
        // "inf" and "nan" do read as floats, and the last test refuses them.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (fault_.empty() &&
            (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value))) {
            Fail("\"" + std::string(word) + "\" is no number");
        }
        return value;
    }
    template <class Whole>
    Whole Integer() {
        const std::string_view word = Next();
        Whole value = 0;
        // A number too large for the type is a fault as well: 3000000000 read as an int32_t gives
        // an error and leaves 0.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
        if (fault_.empty() && (error != std::errc() || end != word.data() + word.size())) {
            Fail("\"" + std::string(word) + "\" is no whole number");
        }
        return value;
    }
    bool Switch() {
        const auto value = Integer<int32_t>();
        if (fault_.empty() && value != 0 && value != 1) {
            Fail("a switch is 0 or 1, not " + std::to_string(value));
        }
        return value == 1;
    }
    engine::Vec3 Vector() {
        const float x = Float();
        const float y = Float();
        return {x, y, Float()};
    }
    engine::Quat Rotation() {
        // One statement for each number keeps the order of the file; the order in which arguments
        // of a call are evaluated is not fixed, so only one read may stand among them.
        const float w = Float();
        const float x = Float();
        const float y = Float();
        const engine::Quat q(w, x, y, Float());
        // Leaves room for rounding: a length of 1.005 passes, one of 1.02 does not.
        if (fault_.empty() && std::abs(glm::length(q) - 1.0f) > 0.01f) {
            Fail("the rotation is not of length 1");
        }
        // Kept as written, so that a file read and written again stays the same.
        return q;
    }
    void End() {
        // A space at the end of the line counts as one more, empty word and is refused here.
        if (fault_.empty() && next_ != words_.size()) {
            Fail("more words than it takes");
        }
    }
    void Fail(std::string fault) {
        // Later faults often only follow from the first, so they must not replace it.
        if (fault_.empty()) {
            fault_ = std::move(fault);
        }
    }
    const std::string& fault() const { return fault_; }

private:
    std::vector<std::string_view> words_;
    size_t next_ = 0;
    std::string fault_;
};

// One "object" line; none for a kind this build does not know.
std::optional<PlacedObject> ReadObject(Words& words) {
    // An unknown kind is no fault: the rest of the line is still read, so that a damaged line is
    // refused and not just skipped.
    const std::optional<ITEM_TYPE> kind = KindNamed(words.Next());
    PlacedObject record;
    record.index = words.Integer<int32_t>();
    words.Expect("position");
    record.position = words.Vector();
    words.Expect("rotation");
    record.rotation = words.Rotation();
    words.Expect("hull");
    record.hullPosition = words.Vector();
    record.hullRotation = words.Rotation();
    words.Expect("side");
    const std::optional<ITEM_TYPE> side = KindNamed(words.Next());
    words.Expect("health");
    record.health = words.Float();
    words.Expect("burning");
    record.burning = words.Switch();
    words.End();
    // A line that broke off also comes through here; ReadBody() looks at fault() to tell it from
    // an unknown kind.
    if (!kind || !side) {
        return std::nullopt;
    }
    record.type = *kind;
    record.side = *side;
    return record;
}

// Labels and order are those EncodeSandbox() writes, so a change to one needs the same change in
// the other.
CharacterRecord ReadCharacter(Words& words) {
    CharacterRecord record;
    words.Expect("place");
    record.place = words.Integer<int32_t>();
    words.Expect("position");
    record.position = words.Vector();
    words.Expect("yaw");
    record.yaw = words.Float();
    words.Expect("pitch");
    record.pitch = words.Float();
    words.Expect("hand");
    record.hand = words.Integer<int32_t>();
    words.Expect("main");
    record.mainWeapon = words.Integer<int32_t>();
    words.Expect("other");
    record.otherWeapon = words.Integer<int32_t>();
    words.Expect("fuel");
    record.fuel = words.Float();
    words.End();
    return record;
}

SandboxReading Refused(std::string why) {
    SandboxReading reading;
    reading.error = std::move(why);
    return reading;
}

// The body's lines into `file`; "" when every line reads, else the fault.
std::string ReadBody(std::string_view body, SandboxFile& file, int32_t& skipped) {
    bool sawCharacter = false;
    bool sawFight = false;
    bool sawSaved = false;
    // The header is line 1.
    int line = 1;
    while (!body.empty()) {
        ++line;
        const size_t end = body.find('\n');
        // The last line needs its line break too, as the writer ends every record with one.
        if (end == std::string_view::npos) {
            return "line " + std::to_string(line) + " does not end";
        }
        const std::string_view text = body.substr(0, end);
        body.remove_prefix(end + 1);
        Words words(text);
        const std::string_view record = words.Next();
        // The records may come in any order. A second character, fight or saved line matches no
        // branch but the last and is refused there, as an empty line is.
        if (record == "object") {
            if (auto object = ReadObject(words)) {
                file.sandbox.objects.push_back(*object);
            } else if (words.fault().empty()) {
                ++skipped;
            }
        } else if (record == "character" && !sawCharacter) {
            sawCharacter = true;
            file.sandbox.character = ReadCharacter(words);
        } else if (record == "fight" && !sawFight) {
            sawFight = true;
            file.sandbox.fighting = words.Switch();
            words.End();
        } else if (record == "saved" && !sawSaved) {
            sawSaved = true;
            file.savedAt = words.Integer<int64_t>();
            words.End();
        } else if (record == "name" && file.name.empty()) {
            // The rest of the line, spaces and all.
            file.name = std::string(text.substr(std::min(text.size(), record.size() + 1)));
        } else {
            words.Fail("\"" + std::string(record) + "\" is no record here");
        }
        // An object with a fault may already be in the list by now; that does no harm, as the
        // caller drops the whole file on any fault.
        if (!words.fault().empty()) {
            return "line " + std::to_string(line) + ": " + words.fault();
        }
    }
    // A name may be missing, and so may objects, as in an empty sandbox; these three must be
    // there, and the message names the first one missing.
    if (!sawCharacter || !sawFight || !sawSaved) {
        return std::string("it has no \"") +
               (!sawCharacter ? "character"
                : !sawFight   ? "fight"
                              : "saved") +
               "\" line";
    }
    return {};
}

}  // namespace

std::string EncodeSandbox(const SandboxFile& file) {
    std::string body;
    // A rough size that only spares reallocations; a longer body still fits.
    body.reserve(160 * file.sandbox.objects.size() + 256);
    // An empty name writes no line, and reading then leaves the name empty again.
    if (!file.name.empty()) {
        // One line: a line break in a name would end the record.
        std::string name = file.name;
        for (char& c : name) {
            c = (c == '\n' || c == '\r') ? ' ' : c;
        }
        body += "name " + name + "\n";
    }
    body += "saved";
    PutWhole(body, file.savedAt);
    body += "\nfight";
    PutWhole(body, file.sandbox.fighting ? 1 : 0);
    const CharacterRecord& c = file.sandbox.character;
    body += "\ncharacter place";
    PutWhole(body, c.place);
    body += " position";
    Put(body, c.position);
    body += " yaw";
    Put(body, c.yaw);
    body += " pitch";
    Put(body, c.pitch);
    body += " hand";
    PutWhole(body, c.hand);
    body += " main";
    PutWhole(body, c.mainWeapon);
    body += " other";
    PutWhole(body, c.otherWeapon);
    body += " fuel";
    Put(body, c.fuel);
    body += '\n';
    for (const PlacedObject& o : file.sandbox.objects) {
        // A kind is added as bare text, so the label before it carries the space itself, here and
        // at "side".
        body += "object ";
        body += ToString(o.type);
        PutWhole(body, o.index);
        body += " position";
        Put(body, o.position);
        body += " rotation";
        Put(body, o.rotation);
        body += " hull";
        Put(body, o.hullPosition);
        Put(body, o.hullRotation);
        body += " side ";
        body += ToString(o.side);
        body += " health";
        Put(body, o.health);
        body += " burning";
        PutWhole(body, o.burning ? 1 : 0);
        body += '\n';
    }
    return SealSandbox(body);
}

std::string SealSandbox(std::string_view body, int32_t version) {
    // Eight digits and the closing zero. The padding matters, since the reader takes exactly
    // eight: 0x2f goes out as 0000002f.
    char crc[9];
    std::snprintf(crc, sizeof crc, "%08x", Crc32(body));
    // The length counts the body alone: for the body "saved 5" with its line break it is 8.
    return std::string(kMagic) + " " + std::to_string(version) + " " + std::to_string(body.size()) +
           " " + crc + "\n" + std::string(body);
}

SandboxReading DecodeSandbox(std::string_view bytes) {
    // The first word must be the whole magic: "space-sandbox-files" is refused here, while the
    // bare magic with nothing after it goes on and is found to lack its line break.
    if (!bytes.starts_with(kMagic) ||
        (bytes.size() > kMagic.size() && bytes[kMagic.size()] != ' ')) {
        // Emptiness is tested first, because any text starts with the empty one and the file would
        // be called cut short. "space-sand" is a beginning of the magic and is called so.
        return Refused(bytes.empty() ? "it is empty"
                       : std::string_view(kMagic).starts_with(bytes)
                           ? "it is cut short within its header"
                           : "it is no sandbox file: it does not begin with \"" +
                                 std::string(kMagic) + "\"");
    }
    const size_t headerEnd = bytes.find('\n');
    // A short text without a line break may be a header cut off; a longer one cannot be a header
    // at all.
    if (headerEnd == std::string_view::npos || headerEnd > kLongestHeader) {
        return Refused(headerEnd == std::string_view::npos && bytes.size() <= kLongestHeader
                           ? "it is cut short within its header"
                           : "its header is damaged: the line is too long");
    }
    Words header(bytes.substr(0, headerEnd));
    // Steps over the magic, checked above.
    header.Next();
    const auto version = header.Integer<int32_t>();
    const auto length = header.Integer<uint64_t>();
    const std::string_view crcText = header.Next();
    header.End();
    uint32_t crc = 0;
    const auto [crcEnd, crcError] =
        std::from_chars(crcText.data(), crcText.data() + crcText.size(), crc, 16);
    // "2f" would read as a number too, so the size is held to the eight digits that SealSandbox()
    // writes.
    if (header.fault().empty() &&
        (crcText.size() != 8 || crcError != std::errc() || crcEnd != crcText.end())) {
        header.Fail("\"" + std::string(crcText) + "\" is no checksum");
    }
    if (!header.fault().empty()) {
        return Refused("its header is damaged: " + header.fault());
    }
    // Comes before the length, the checksum and the lines, so that a file of a later format is
    // named as such and not called damaged. This works only while the header keeps its four words.
    if (version > kSandboxFileVersion) {
        return Refused("it was written by a newer version of the game (format " +
                       std::to_string(version) + "; this one reads up to " +
                       std::to_string(kSandboxFileVersion) + ")");
    }
    if (version < 1) {
        return Refused("its header is damaged: there is no format " + std::to_string(version));
    }
    const std::string_view body = bytes.substr(headerEnd + 1);
    // The length is compared before the checksum, which would fail as well but could not tell a
    // cut file from a changed one.
    if (body.size() < length) {
        return Refused("it is cut short: " + std::to_string(body.size()) + " of its " +
                       std::to_string(length) + " bytes are there");
    }
    if (body.size() > length) {
        return Refused("it is damaged: " + std::to_string(body.size() - length) +
                       " bytes more than its header says");
    }
    if (Crc32(body) != crc) {
        return Refused("it is damaged: its checksum does not match its content");
    }
    SandboxReading reading;
    SandboxFile file;
    // A matching checksum shows only that the bytes are those that were sealed, not that they are
    // proper records. On a fault Refused() starts a new reading, so neither the half-filled file
    // nor the count of skipped objects gets out.
    if (std::string fault = ReadBody(body, file, reading.skipped); !fault.empty()) {
        return Refused("it is damaged: " + fault);
    }
    reading.file = std::move(file);
    return reading;
}

// The whole text is made before the file is touched. The text replaceFile() gives is passed on as
// it is; SandboxAutosave takes an empty one as success.
std::string WriteSandboxFile(const std::filesystem::path& path, const SandboxFile& file) {
    return engine::replaceFile(path, EncodeSandbox(file));
}

SandboxReading ReadSandboxFile(const std::filesystem::path& path) {
    std::error_code error;
    // With an error code given, a missing file comes back as a refusal and does not throw.
    const uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        return Refused("it cannot be read: " + error.message());
    }
    // Tested before the buffer is made, so an oversized file is never loaded.
    if (size > kSandboxFileMostBytes) {
        return Refused("it is too large for a sandbox (" + std::to_string(size) +
                       " bytes; at most " + std::to_string(kSandboxFileMostBytes) + ")");
    }
    // Binary, because translated line breaks would upset both the length and the checksum.
    std::ifstream in(path, std::ios::binary);
    std::string bytes(static_cast<size_t>(size), '\0');
    // Fails when the file does not open or has become shorter since its size was taken. An empty
    // file passes, with nothing to read, and DecodeSandbox() refuses it.
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) {
        return Refused("it cannot be read");
    }
    return DecodeSandbox(bytes);
}

}  // namespace game
