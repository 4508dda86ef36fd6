/*
 * Matches entries by plain substring. Search() stores the trimmed text with its letters as typed
 * and raises the counter; Shows() folds both sides to lower case as it compares, trying the
 * entry's own name first and then the texts its name label's key has in the tables.
 */
#include "game/sandbox/PickerFilter.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/sandbox/SandboxUIItem.h"
#include "game/services/LocalizationManager.h"
#include "game/services/LocalizationText.h"

namespace game {
namespace {

constexpr std::string_view kNameLabel = "Name/Name_Text";

// ASCII letters in lower case; Chinese and every other byte as they are.
std::string Folded(std::string_view text) {
    std::string folded(text);
    std::transform(folded.begin(), folded.end(), folded.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    });
    return folded;
}

std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    // A character other than a space exists here, so the last one is found too: for "  tank  " the
    // first is 2 and the last 5, which makes 4 characters.
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void PickerFilter::Search(std::string_view text) {
    const std::string wanted(Trimmed(text));
    // Spaces added around the same search leave the counter alone, so no page is laid out again.
    if (wanted != search) {
        search = wanted;
        ++changes;
    }
}

bool PickerFilter::Shows(const SandboxUIItem& item, const engine::Services& services) const {
    if (search.empty()) {
        return true;
    }
    const std::string wanted = Folded(search);
    const auto holds = [&wanted](std::string_view name) {
        return Folded(name).find(wanted) != std::string::npos;
    };
    if (holds(item.name)) {
        return true;
    }
    const std::string key = NameKeyOf(item);
    const LocalizationManager& table = LocalizationManager::GetInstance(services);
    for (const std::string_view lan : {"zh", "en"}) {
        // A key without a text in one language is still tried in the other.
        if (const std::string* name = table.GetValueIn(key, lan); name && holds(*name)) {
            return true;
        }
    }
    return false;
}

std::string NameKeyOf(const SandboxUIItem& item) {
    const engine::Transform* label = item.transform().find(kNameLabel);
    const LocalizationText* text =
        label ? label->gameObject().getComponent<LocalizationText>() : nullptr;
    return text ? text->key : std::string();
}

}  // namespace game
