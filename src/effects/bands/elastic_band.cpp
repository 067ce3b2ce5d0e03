/*
 * Joins a simulated chain of masses to the bones of a skinned strip. The band steps its data on
 * the physics clock and has its graphics paint it every frame, both holding the same data object.
 * While a snap is triggered, frames overwrite the painted bones and leave the end point alone;
 * otherwise the end point follows the band's object.
 */
#include "effects/bands/elastic_band.h"

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel::Fx {
namespace {

Quaternion FacingUp(Vector3 up) {
    // With forward fixed, a direction within the plane turns a bone about z only, which keeps the
    // strip flat.
    return Quaternion::LookRotation(Vector3::Forward(), up);
}

}  // namespace

void ElasticBandSettings::Describe(Fields<ElasticBandSettings>& fields) {
    fields.Add("type", &ElasticBandSettings::type)
        .Add("width", &ElasticBandSettings::width)
        .Add("mass", &ElasticBandSettings::mass)
        .Add("numberOfSpring", &ElasticBandSettings::numberOfSpring)
        .Add("springConstant", &ElasticBandSettings::springConstant)
        .Add("drag", &ElasticBandSettings::drag)
        .Add("gravityScale", &ElasticBandSettings::gravityScale);
}

void ElasticBandGraphics::Describe(Fields<ElasticBandGraphics>& fields) {
    fields.Add("_proceduralSkin", &ElasticBandGraphics::_proceduralSkin);
}

SkinnedProcedural& ElasticBandGraphics::Skin() {
    // Tries the stored reference, then a component already on the object, and adds a new one only
    // if both are missing.
    if (!_proceduralSkin) _proceduralSkin = GetComponent<SkinnedProcedural>();
    if (!_proceduralSkin) _proceduralSkin = GetSceneObject().AddComponent<SkinnedProcedural>();
    return *_proceduralSkin;
}

void ElasticBandGraphics::ReConstruct(Ref<Material> material) {
    Skin().SetMaterial(std::move(material));
    Skin().ReConstruct();
}

void ElasticBandGraphics::ReConstruct() {
    // Unlike the overload with a material, this doesn't create a skin when there is none yet.
    if (_proceduralSkin) _proceduralSkin->ReConstruct();
}

void ElasticBandGraphics::Paint(AElasticBandData& data) {
    const std::vector<Ref<Transform>>& bones = Skin().ControlTransforms();
    const std::size_t n = bones.size();
    if (n == 0) return;
    const std::vector<Vector2>& points = data.Points();
    // A strip with more bones than the band has masses puts the extra ones on the last mass.
    const auto pointFor = [&](std::size_t i) { return Vector3(points.at(std::min(i, points.size() - 1)), 0); };
    const auto at = [&](std::size_t i) { return bones[i]->Position(); };
    // The last bone goes to the start point rather than to a mass, and the loop below leaves it
    // there.
    bones[n - 1]->SetPosition(Vector3(data.StartPoint(), 0));
    if (n >= 2) {
        bones[n - 1]->SetLocalRotation(FacingUp(at(n - 2) - at(0)));
        bones[0]->SetLocalRotation(FacingUp(at(1) - at(0)));
    }
    // With 5 bones and 3 masses, bones 0 to 2 take their own masses, bone 3 takes mass 2, and bone
    // 4 stays on the start point. With just two bones, the first is turned but not moved.
    for (std::size_t i = 0; i + 1 < n; ++i) {
        if (!(i == 0 && n == 2)) bones[i]->SetPosition(pointFor(i));
        bones[i]->SetLocalRotation(FacingUp(at(i + 1) - at(i)));
    }
}

void ElasticBandGraphics::SnapBack(bool isToAnchor) {
    const Vector3 to(isToAnchor ? Data->StartPoint() : Data->EndPoint(), 0);
    for (const Ref<Transform>& bone : Skin().ControlTransforms()) bone->SetPosition(to);
}

void ElasticBand::Describe(Fields<ElasticBand>& fields) {
    fields.Add("AnchorPoint", &ElasticBand::AnchorPoint)
        .Add("setting", &ElasticBand::setting)
        .Add("material", &ElasticBand::material)
        .Add("isSnapToAnchor", &ElasticBand::isSnapToAnchor)
        .Add("Graphics", &ElasticBand::Graphics);
}

void ElasticBand::SetData(std::shared_ptr<AElasticBandData> data) {
    _data = std::move(data);
    // The graphics paint from their own pointer, so both have to change together.
    if (Graphics) Graphics->Data = _data;
}

void ElasticBand::GenerateData(Vector3 anchorPoint, const Settings& settings) {
    if (setting.type == DataType::Circlar) {
        SetData(std::make_shared<CircularElasticBandData>(anchorPoint, settings));
    } else {
        SetData(std::make_shared<LinearElasticBandData>(anchorPoint, settings));
    }
}

void ElasticBand::Snapback(bool isToAnchor) {
    // The data goes first: a circular band throws here, before any bone is moved.
    _data->Snapback(isToAnchor);
    Graphics->SnapBack(isToAnchor);
}

void ElasticBand::OnCreate() {
    SceneObject& root = SceneObject::Create("Graphic Root", &GetTransform());
    // The graphics must exist before `GenerateData`, as `SetData` passes the data on only to
    // graphics that are already there.
    Graphics = root.AddComponent<ElasticBandGraphics>();
    GenerateData(AnchorPoint ? AnchorPoint->GetTransform().Position() : GetTransform().Position(), setting);
    Graphics->ReConstruct(material);
}

void ElasticBand::OnPhysicsStep() {
    if (_data) _data->Update(Time::Delta());
}

void ElasticBand::OnFrame() {
    if (!_data) return;
    Graphics->Paint(*Graphics->Data);
    if (isSnapTriggered) {
        // Runs after the paint, which would otherwise put the bones back on their masses.
        Snapback(isSnapToAnchor);
        // The counter is tested before it grows, in steps of 0.125 from 0. The ninth frame sees
        // exactly 1 and goes on; the tenth sees 1.125 and ends the snap, so it is held for ten
        // frames.
        if (ctrlFLoat > 1) isSnapTriggered = false;
        ctrlFLoat += 0.125f;
        if (AnchorPoint) AnchorPoint->GetTransform().SetPosition(GetTransform().Position());
        return;
    }
    // Gives the next snap its full ten frames again.
    ctrlFLoat = 0;
    _data->SetEndPoint(GetTransform().Position().XY());
}

}  // namespace Korvel::Fx
