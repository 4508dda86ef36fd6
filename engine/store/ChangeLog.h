#pragma once

#include <string_view>

#include "engine/store/PendingChanges.h"

namespace engine {

// Lines in the game's log that follow each settings change from the moment
// the store takes it to the moment it is committed to the file, so that a
// run stopped at any moment can be checked against what it had saved. The
// log file is flushed line by line, so a line is out of the process before
// the call that wrote it returns. Off unless the run switches it on: a
// normal run has no use for them.
//
//   settings: writing 'Sound' = 45       taken, about to be written
//   settings: saved 'Sound' = 45         committed to the file
//   settings: saved 'lang' = "en"        a string value
//   settings: saved 'Guide' deleted      a deletion of one key
//   settings: saved all deleted          a deletion of every key
//
// Inside quotes a backslash comes before a backslash or a quote, and a line
// break is written \n.
class ChangeLog {
public:
    enum class Stage { Writing, Saved };

    static void setEnabled(bool enabled) { enabled_ = enabled; }
    static bool enabled() { return enabled_; }

    // Notes `change` of `key` at `stage`, when switched on.
    static void note(Stage stage, std::string_view key, const PendingChanges::Change& change);
    // Notes the deletion of every key at `stage`, when switched on.
    static void noteDeleteAll(Stage stage);
    // Notes every change of `changes` as saved, when switched on.
    static void noteSaved(const PendingChanges& changes);

private:
    static inline bool enabled_ = false;
};

}  // namespace engine
