/*
 * Reads the text table into one map per language and keeps one such table per world. Reading and
 * choosing the language are separate steps: ResetInstance reads at once but chooses only when a
 * language is stored, and GetInstance does whichever step is still undone. The channel is thus
 * asked at first use, not while the table is being reset.
 */
#include "game/services/LocalizationManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/scene/World.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Constant.h"
#include "game/services/LanguageTable.h"

namespace game {

namespace {

constexpr std::string_view kTableResource = "My/lang";
constexpr std::string_view kLanguageKey = "lang";

// The channel decides the first language; without a bridge there is no
// channel to ask, which reads as a Chinese build.
std::string channel(const engine::Services& world) {
    if (Constant* bridge = Constant::instance.in(world)) {
        return bridge->getChannel();
    }
    engine::Log::error("the language table was made with no Constant in the scene");
    return {};
}

}  // namespace

std::unique_ptr<LocalizationManager>& LocalizationManager::instance(const engine::Services& world) {
    return world.owned<Kept>().table;
}

LocalizationManager& LocalizationManager::GetInstance(const engine::Services& world) {
    std::unique_ptr<LocalizationManager>& kept = instance(world);
    if (!kept) {
        kept = read(world);
    }
    if (!kept->languageChosen) {
        kept->chooseLanguage();
    }
    return *kept;
}

void LocalizationManager::ResetInstance(engine::World& world) {
    std::unique_ptr<LocalizationManager>& table = instance(world.services());
    // The new table is read first; the assignment then destroys the old one, and references
    // GetInstance gave out earlier die with it.
    table = read(world.services());
    // A stored language holds from now on, even if the store is cleared
    // before the first use; only a first language waits for the channel.
    if (engine::KeyValueStore* kept = table->store(); kept && kept->hasKey(kLanguageKey)) {
        table->chooseLanguage();
    }
}

std::unique_ptr<LocalizationManager> LocalizationManager::read(const engine::Services& world) {
    auto table = std::make_unique<LocalizationManager>();
    table->world = &world;
    if (const auto text = engine::Resources::loadText(kTableResource)) {
        table->load(*text);
        engine::Log::info(std::to_string(table->dic1.size()) + " texts read from \"" +
                          std::string(kTableResource) + "\"");
    }
    return table;
}

void LocalizationManager::chooseLanguage() {
    // Set even when there is no store: the default "zh" then stays and the choice is not tried
    // again.
    languageChosen = true;
    engine::KeyValueStore* kept = store();
    if (!kept) {
        return;
    }
    if (!kept->hasKey(kLanguageKey)) {
        // Stored, then read back below, so later choices find the key and skip the channel. An
        // empty channel stores "zh".
        kept->setString(kLanguageKey, channel(*world) == "overseas" ? english : chinese);
    }
    language = kept->getString(kLanguageKey, "");
}

engine::KeyValueStore* LocalizationManager::store() const {
    return world ? &world->get<engine::KeyValueStore>() : nullptr;
}

void LocalizationManager::setLang(const std::string& lan) {
    language = lan;
    if (engine::KeyValueStore* kept = store()) {
        kept->setString(kLanguageKey, lan);
    }
}

const std::string* LocalizationManager::GetValue(std::string_view key) const {
    return GetValueIn(key, language);
}

const std::string* LocalizationManager::GetValueIn(std::string_view key,
                                                   std::string_view lan) const {
    // Any code but "zh" reads the English map: "fr" gives English wording, not null.
    const Texts& texts = lan == chinese ? dic1 : dic2;
    const auto found = texts.find(key);
    // The pointer leads into the map, so it is good only while this table lives.
    return found == texts.end() ? nullptr : &found->second;
}

void LocalizationManager::load(std::string_view table) {
    for (LanguageEntry& entry : parseLanguageTable(table)) {
        // The key is copied here and moved on the next line; the other order would insert a
        // moved-from key. A key already present keeps its first text.
        dic2.emplace(entry.key, std::move(entry.english));
        dic1.emplace(std::move(entry.key), std::move(entry.chinese));
    }
}

}  // namespace game
