/*
 * Looks up a character's modules and animations by hash, and sets the lengths of an animation's
 * divisions. The animation lookups share `FindSpliter`, which yields the entry's own splitter, so
 * durations written through it stay in these mappings for later users. A failed lookup is reported
 * through `NotFound` or a null pointer, whereas too few durations throw.
 */
#include "kits/input/character_mappings.h"

namespace Korvel {
namespace {

using Animation::AnimationSpliter;

void Retime(AnimationSpliter& spliter, std::span<const float> durations) {
    // Checked before the first write, so a list that is too short leaves the splitter unchanged.
    // Surplus durations are ignored.
    if (durations.size() < spliter.divisions.size()) throw std::out_of_range("Every division needs a duration.");
    for (std::size_t i = 0; i < spliter.divisions.size(); ++i) spliter.divisions[i].duration = durations[i];
}

}  // namespace

void AnimationSplitDurations::Describe(Fields<AnimationSplitDurations>& fields) {
    fields.Add("splitterId", &AnimationSplitDurations::splitterId)
        .Add("durations", &AnimationSplitDurations::durations);
}

void CharacterMappings::State::Describe(Fields<State>& fields) {
    fields.Add("hash", &State::hash).Add("module", &State::module);
}

void CharacterMappings::AimationSplit::Describe(Fields<AimationSplit>& fields) {
    fields.Add("hash", &AimationSplit::hash)
        .Add("spliter", &AimationSplit::spliter)
        .Add("track", &AimationSplit::track);
}

void CharacterMappings::AimationSplit::SetDurations(const Ref<Object>& owner, std::span<const float> durations) {
    // Notes the new owner and compares the former one with it in a single step. Repeated calls by
    // one owner therefore skip the retiming, even if they bring other durations.
    if (std::exchange(_lastOwner, owner) != owner) Retime(spliter, durations);
}

void CharacterMappings::AnimationAttachment::Describe(Fields<AnimationAttachment>& fields) {
    fields.Add("hash", &AnimationAttachment::hash)
        .Add("boneName", &AnimationAttachment::boneName)
        .Add("visualName", &AnimationAttachment::visualName);
}

void CharacterMappings::Describe(Fields<CharacterMappings>& fields) {
    fields.Add("scheme", &CharacterMappings::scheme)
        .Add("modules", &CharacterMappings::modules)
        .Add("animations", &CharacterMappings::animations)
        .Add("animationAttachments", &CharacterMappings::animationAttachments);
}

int CharacterMappings::GetModuleIndex(MappingHash hash) const {
    // If a hash occurs twice, the first entry wins.
    const auto entry = std::ranges::find(modules, hash, &State::hash);
    return entry == modules.end() ? NotFound : static_cast<int>(entry - modules.begin());
}

// Retimes on every successful call, whoever asks. The pointer leads into `animations`, so it lasts
// until that list is changed in size.
AnimationSpliter* CharacterMappings::GetAnimation(const Ref<Object>&, const AnimationSplitDurations& durations,
                                                  int& track) {
    AnimationSpliter* spliter = FindSpliter(durations.splitterId, track);
    if (spliter) Retime(*spliter, durations.durations);
    return spliter;
}

// Leaves the durations as they were last set.
int CharacterMappings::GetAnimation(const Ref<Object>&, MappingHash hash, int& track) {
    const AnimationSpliter* spliter = FindSpliter(hash, track);
    return spliter ? spliter->animation : NotFound;
}

AnimationSpliter* CharacterMappings::FindSpliter(MappingHash hash, int& track) {
    const auto entry = std::ranges::find(animations, hash, &AimationSplit::hash);
    const bool found = entry != animations.end();
    // Written on a miss as well, so the caller doesn't keep a track from an earlier lookup.
    track = found ? entry->track : NotFound;
    return found ? &entry->spliter : nullptr;
}

}  // namespace Korvel
