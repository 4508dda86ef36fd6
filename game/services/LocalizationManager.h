#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game {

// The interface texts in Chinese and English, read once per process from the
// packaged table "My/lang", and the current language. Labels and images ask
// it every frame, so a change of language shows within one frame.
class LocalizationManager {
public:
    // The one table, made on first use. A first use with no "lang" stored
    // stores "en" on the "overseas" channel and "zh" on any other.
    static LocalizationManager& GetInstance();
    // Drops the table, so the next use reads the resource and the stored
    // language again (a restarted engine, tests).
    static void ResetInstance();

    // The current language code: "zh" Chinese, anything else English.
    std::string language = "zh";

    // Makes `lan` the current language and stores it under "lang".
    void setLang(const std::string& lan);
    // The text of `key` in the current language, or null when the table has
    // no such key.
    const std::string* GetValue(std::string_view key) const;

    // Builds the table from the resource's text (exposed for tests). Lines
    // are split at line feeds and fields at "="; a line with fewer than three
    // fields, an empty line or a repeated key is skipped with a log line.
    void load(std::string_view table);

private:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static std::unique_ptr<LocalizationManager>& slot();

    const std::string chinese = "zh";
    const std::string english = "en";
    Texts dic1;
    Texts dic2;
};

}  // namespace game
