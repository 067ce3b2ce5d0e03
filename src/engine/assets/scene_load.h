#pragma once

#include <memory>
#include <string>

#include "engine/assets/async_operation.h"

namespace Korvel {

/// Replaces the scene's objects, but for those kept across scenes, with a scene asset's. Throws `AssetError`.
void LoadScene(const std::string& path);

/// A scene that loads in the background and can be held back until the moment is right.
class SceneLoad {
public:
    enum class Activation { Automatic, Held };

    SceneLoad() = default;
    SceneLoad(const std::string& path, Activation activation);

    /// Lets the scene replace the current one, in the first completion phase that finds it loaded.
    void AllowActivation();
    bool IsLoaded() const { return _load.Status() == OperationStatus::Succeeded; }

private:
    std::string _path;
    AsyncOperation _load;
    bool _allowed = false;
};

}  // namespace Korvel
