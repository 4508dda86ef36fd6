#include "game/services/LocalizationManager.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/runtime/Engine.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"

namespace game {

namespace {

constexpr std::string_view kTableResource = "My/lang";
constexpr std::string_view kLanguageKey = "lang";

std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end - begin));
        if (end == std::string_view::npos) {
            return parts;
        }
        begin = end + 1;
    }
}

// The channel decides the first language; without a bridge there is no
// channel to ask, which reads as a Chinese build.
std::string channel() {
    if (Constant* bridge = Constant::instance.get()) {
        return bridge->getChannel();
    }
    engine::Log::error("the language table was made with no Constant in the scene");
    return {};
}

}  // namespace

std::unique_ptr<LocalizationManager>& LocalizationManager::slot() {
    static std::unique_ptr<LocalizationManager> instance;
    return instance;
}

LocalizationManager& LocalizationManager::GetInstance() {
    if (slot()) {
        return *slot();
    }
    slot() = std::make_unique<LocalizationManager>();
    LocalizationManager& table = *slot();
    if (const auto text = engine::Resources::loadText(kTableResource)) {
        table.load(*text);
    }
    engine::KeyValueStore& store = engine::Engine::current().store();
    if (!store.hasKey(kLanguageKey)) {
        store.setString(kLanguageKey, channel() == "overseas" ? table.english : table.chinese);
    }
    table.setLang(store.getString(kLanguageKey, ""));
    return table;
}

void LocalizationManager::ResetInstance() {
    slot().reset();
}

void LocalizationManager::setLang(const std::string& lan) {
    language = lan;
    engine::Engine::current().store().setString(kLanguageKey, lan);
}

const std::string* LocalizationManager::GetValue(std::string_view key) const {
    const Texts& texts = language == chinese ? dic1 : dic2;
    const auto found = texts.find(key);
    return found == texts.end() ? nullptr : &found->second;
}

void LocalizationManager::load(std::string_view table) {
    std::vector<std::string_view> lines = split(table, '\n');
    // A line feed that ends the text closes its last line; it opens no new one.
    if (lines.size() > 1 && lines.back().empty()) {
        lines.pop_back();
    }
    for (size_t index = 0; index < lines.size(); ++index) {
        const std::string lineNumber = std::to_string(index + 1);
        if (lines[index].empty()) {
            engine::Log::warning("language table line " + lineNumber + " is empty; skipped");
            continue;
        }
        const std::vector<std::string_view> fields = split(lines[index], '=');
        if (fields.size() < 3) {
            engine::Log::warning("language table line " + lineNumber +
                                 " has fewer than three fields; skipped");
            continue;
        }
        if (dic1.contains(fields[0])) {
            engine::Log::warning("language table line " + lineNumber + " repeats the key \"" +
                                 std::string(fields[0]) + "\"; the first one stays");
            continue;
        }
        dic1.emplace(fields[0], fields[1]);
        dic2.emplace(fields[0], fields[2]);
    }
}

}  // namespace game
