#pragma once

#include <string>
#include <vector>

// Hints about stored fields, for authoring tools to read. None of them changes what the game does.

namespace Korvel::Animation {

/// An integer that is an animation id.
struct AnimationAttribute {
    bool includeNone = false;
};

/// The name of an animator state.
struct AnimatorStateAttribute {
    std::string noneOption;
};

/// The name of an animator parameter of one kind.
struct AnimatorParameterAttribute {
    std::string noneOption = "none";
};
struct AnimatorBoolParameterAttribute : AnimatorParameterAttribute {};
struct AnimatorFloatParameterAttribute : AnimatorParameterAttribute {};
struct AnimatorIntParameterAttribute : AnimatorParameterAttribute {};
struct AnimatorTriggerAttribute : AnimatorParameterAttribute {};

/// A splitter, with names for its divisions where those are fixed.
struct AnimationSplitterAttribute {
    std::vector<std::string> constantIndexNames;
};
struct AnimatorSplitterAttribute {
    std::vector<std::string> constantIndexNames;
};

}  // namespace Korvel::Animation
