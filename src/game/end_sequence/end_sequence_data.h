#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "engine/scene/scene_object.h"

namespace Korvel::Runner {

/// The rows of walls at a runner end, and the templates they are made of.
class EndSequenceData final : public Asset {
public:
    struct LineData {
        static void Describe(Fields<LineData>& fields);

        int count = 0;                       ///< Walls in the row.
        float amount = 0;                    ///< Hit points of each wall.
        float spaceBetweenCollectables = 0;  ///< Across the road.
        float forwardDistance = 0;           ///< From the row before.
        float reward = 0;                    ///< Money of the pickup that each wall leaves.
    };

    static void Describe(Fields<EndSequenceData>& fields);

    Ref<SceneObject> collectablePrefab;  ///< The money pickup of a fallen wall.
    Ref<SceneObject> sequencePrefab;     ///< One wall.
    Ref<SceneObject> highScoreFlagPrefab;
    Vector3 highScoreFlagOffset;
    Vector3 startOffset;
    std::vector<LineData> lines;
};

}  // namespace Korvel::Runner
