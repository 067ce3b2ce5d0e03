/*
 * Keeps a customer's target and its place in the queue, and has the agent plan a new path whenever
 * the target is set.
 */
#include "idle/customers/base_ai.h"

#include "engine/navigation/nav_mesh_agent.h"

namespace Korvel::IdleGame::AI {

void BaseAI::Describe(Fields<BaseAI>& fields) {
    fields.Add("_agent", &BaseAI::_agent).Add("_targetQueue", &BaseAI::_targetQueue);
}

void BaseAI::SetTarget(const Ref<Transform>& target) {
    _target = target;
    RecalculatePath();
}

void BaseAI::SetNextTarget(const Ref<Transform>& target) {
    SetTarget(target);
    ++_currentTargetIndex;
}

void BaseAI::RecalculatePath() {
    if (!_target || !_agent) return;
    _agent->SetDestination(_target->Position());
    _agent->isStopped = true;
}

const std::vector<Vector3>& BaseAI::Path() const {
    // Lets `Path` return a reference even when there is no agent.
    static const std::vector<Vector3> none;
    return _agent ? _agent->PathCorners() : none;
}

}  // namespace Korvel::IdleGame::AI
