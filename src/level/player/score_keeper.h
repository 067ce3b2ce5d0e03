#pragma once

namespace Korvel::Core {

/// A level player that keeps a score, which collectables add to.
class IScoreKeeper {
public:
    virtual ~IScoreKeeper() = default;

    virtual float Score() const = 0;
    virtual void SetScore(float score) = 0;
    /// The score that the level has to offer.
    virtual float TotalScore() const = 0;
    virtual void SetTotalScore(float totalScore) = 0;
};

}  // namespace Korvel::Core
