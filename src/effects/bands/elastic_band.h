#pragma once

#include <memory>

#include "effects/bands/elastic_band_data.h"
#include "effects/bands/skinned_procedural.h"
#include "engine/scene/behaviour.h"

namespace Korvel::Fx {

struct ElasticBandSettings {
    enum class DataType { Linear = 0, Circlar = 1 };

    static void Describe(Fields<ElasticBandSettings>& fields);

    DataType type = DataType::Linear;
    int width = 0;
    float mass = 0.0f;       ///< Every mass weighs 1 whatever this says.
    int numberOfSpring = 0;  ///< The number of masses.
    float springConstant = 0.0f;
    float drag = 0.0f;
    float gravityScale = 0.0f;
};

/// Moves the bones of a strip to an elastic band's masses.
class ElasticBandGraphics final : public Behaviour {
public:
    static void Describe(Fields<ElasticBandGraphics>& fields);

    SkinnedProcedural& Skin();
    void ReConstruct(Ref<Material> material);
    void ReConstruct();
    void Paint() { Paint(*Data); }
    void Paint(AElasticBandData& data);
    /// Puts every bone on the start or the end.
    void SnapBack(bool isToAnchor);

    std::shared_ptr<AElasticBandData> Data;
    Ref<SkinnedProcedural> _proceduralSkin;
};

/// A 2D mass-and-spring chain drawn as a skinned strip, whose end follows its object and which can snap back.
class ElasticBand final : public Behaviour {
public:
    using DataType = ElasticBandSettings::DataType;
    using Settings = ElasticBandSettings;

    static void Describe(Fields<ElasticBand>& fields);

    void GenerateData(Vector3 anchorPoint, const Settings& settings);
    void Snapback(bool isToAnchor);

    const std::shared_ptr<AElasticBandData>& Data() const { return _data; }
    void SetData(std::shared_ptr<AElasticBandData> data);

    Ref<SceneObject> AnchorPoint;
    Settings setting;
    Ref<Material> material;
    bool isSnapToAnchor = false;
    bool isSnapTriggered = false;
    Ref<ElasticBandGraphics> Graphics;

protected:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

private:
    float ctrlFLoat = 0.0f;
    std::shared_ptr<AElasticBandData> _data;
};

}  // namespace Korvel::Fx
