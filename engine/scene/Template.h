#pragma once

#include <functional>
#include <string>
#include <utility>

namespace engine {

class GameObject;

// A named builder of an object tree: the scene set-up's way of describing
// something that is copied at run time (a bullet, a unit, a ship). The world
// makes the root, named after the template with "(Clone)" appended, and the
// builder fills it in; the copy's hooks run once it is complete. A builder
// that leaves the root inactive makes inactive copies.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& name() const { return name_; }
    void build(GameObject& root) const {
        if (build_) {
            build_(root);
        }
    }

private:
    std::string name_;
    Builder build_;
};

}  // namespace engine
