#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Routine.h"
#include "engine/ui/Image.h"

namespace game {

// The loader: opens the scene stored under "Scene" (default "Main") in the
// background behind a progress bar. The bar counts steps of 0.02 s from 0.1
// to 1 over `delayTime` seconds (each step lasts at least 0.02 s of real
// time and one frame), then the loaded scene is let in. The bar shows the
// steps, not the real progress of the load.
class LoadScene : public engine::Component {
public:
    // Seconds of counted time the bar takes.
    float delayTime = 2.0f;
    // The bar; its fill amount shows the progress.
    engine::Handle<engine::Image> progress;

protected:
    // Names the bar the set-up must give.
    void awake() override;
    void start() override;

private:
    engine::Routine Loading();
    void setFill(float amount);

    std::string sceneName = "Main";
    std::shared_ptr<engine::SceneLoad> asyncLoad;
    engine::WaitRealSeconds waitSecond{0.02f};
};

}  // namespace game
