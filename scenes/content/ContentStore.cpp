/*
 * Keeps the one Content the program reads from, together with the texts it was parsed from. A
 * reload reads the files, skips the parse when they match those texts, and swaps a new Content in
 * only once it has parsed without a fault. content() triggers the first reload itself and
 * otherwise hands out what is stored.
 */
#include "scenes/content/ContentStore.h"

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "scenes/content/ContentParser.h"

namespace scenes {
namespace {

struct Store {
    std::unique_ptr<Content> current;
    // The texts `current` was read from.
    ContentTexts texts;
    // Contents replaced by a later read: builders and templates of an
    // earlier scene may still hold their entries.
    std::vector<std::unique_ptr<Content>> earlier;
    bool tried = false;
};

Store& store() {
    static Store made;
    return made;
}

std::optional<ContentFault> readTexts(ContentTexts& texts) {
    for (size_t index = 0; index < kContentFiles.size(); ++index) {
        const std::string name = "content/" + std::string(kContentFiles[index]);
        const auto path = engine::Resources::find(name, ".toml");
        std::ifstream in;
        if (path) {
            in.open(*path, std::ios::binary);
        }
        if (!in.is_open()) {
            return ContentFault{contentFileName(kContentFiles[index]), 0,
                                "the file is not there or cannot be read"};
        }
        texts[index].assign(std::istreambuf_iterator<char>(in), {});
    }
    return std::nullopt;
}

bool spriteExists(std::string_view name) {
    return engine::Resources::find(name, ".png").has_value();
}

}  // namespace

std::optional<ContentFault> reloadContent() {
    Store& made = store();
    made.tried = true;
    ContentTexts texts;
    if (auto fault = readTexts(texts)) {
        return fault;
    }
    // The stored texts change only with a successful parse, so a refused edit is parsed again at
    // each reload, while putting the old text back matches here and skips the parse.
    if (made.current && texts == made.texts) {
        return std::nullopt;
    }
    ContentLoad load = parseContent(texts, spriteExists);
    if (load.fault) {
        return load.fault;
    }
    // Moving the pointer leaves the old Content at its address, so references that content()
    // handed out still point to it.
    if (made.current) {
        made.earlier.push_back(std::move(made.current));
    }
    made.current = std::move(load.content);
    made.texts = std::move(texts);
    return std::nullopt;
}

const Content& content() {
    static const Content kNone;
    Store& made = store();
    // A reload sets this even when it fails, so later lookups neither read the files again nor log
    // the fault again.
    if (!made.tried) {
        if (const auto fault = reloadContent()) {
            engine::Log::error("content: " + fault->text());
        }
    }
    return made.current ? *made.current : kNone;
}

}  // namespace scenes
