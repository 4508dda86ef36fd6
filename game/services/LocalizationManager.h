#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Services.h"

namespace engine {
class KeyValueStore;
class World;
}  // namespace engine

namespace game {

// The interface texts in Chinese and English, read from the packaged table
// "My/lang", and the current language. Labels and images ask it every frame,
// so a change of language shows within one frame.
//
// Each world has its table, which keeps the language in the world's store;
// the scene set-up reads it afresh when it builds a scene (ResetInstance).
class LocalizationManager {
public:
    // The table of the world of `world`, read on first use. When no "lang"
    // was stored at the reset, its first use stores "en" on the "overseas"
    // channel and "zh" on any other.
    static LocalizationManager& GetInstance(const engine::Services& world);
    // A fresh table for `world`, read now from the resource, in the stored language.
    static void ResetInstance(engine::World& world);

    // The current language code: "zh" Chinese, anything else English.
    std::string language = "zh";

    // Makes `lan` the current language and stores it under "lang".
    void setLang(const std::string& lan);
    // The text of `key` in the current language, or null when the table has
    // no such key.
    const std::string* GetValue(std::string_view key) const;
    // The same in the language `lan`, whichever is current.
    const std::string* GetValueIn(std::string_view key, std::string_view lan) const;

    // Adds the texts of a table's text, read by parseLanguageTable (exposed
    // for tests and fuzzing).
    void load(std::string_view table);

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    // Where a world keeps its table.
    struct Kept {
        std::unique_ptr<LocalizationManager> table;
    };
    static std::unique_ptr<LocalizationManager>& instance(const engine::Services& world);
    static std::unique_ptr<LocalizationManager> read(const engine::Services& world);
    // The stored language, or the channel's first one when none is stored.
    void chooseLanguage();
    // Null when no world was given: the language is then not kept.
    engine::KeyValueStore* store() const;

    const engine::Services* world = nullptr;
    bool languageChosen = false;

    const std::string chinese = "zh";
    const std::string english = "en";
    Texts dic1;
    Texts dic2;
};

}  // namespace game
