/*
 * Makes tweens, steers them through references and runs them step by step. TweenFactory builds a
 * node from getters and setters and registers it with Tweens, whose list keeps it; TweenRef and
 * SequenceRef reach it through a weak pointer and do nothing once it is dead. RunStep advances
 * each live, unpaused node, and Advance renders it, calls onUpdate and passes it to Finish at its
 * end. Killing just sets a flag, and Compact removes flagged nodes when no step is running. User
 * callbacks can kill nodes or make new ones, so the code checks Alive again after them.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>
#include <stdexcept>

#include "engine/render/CameraView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ScopedDepth.h"

namespace brim {

namespace {
constexpr double TIME_EPSILON = StepTime::TIME_EPSILON;
}  // namespace

// --- controls -------------------------------------------------------------------------------------

template <typename Self>
detail::TweenNode* TweenControls<Self>::Node() const {
    // Gives null for a node that is gone, killed or has lost its owner or target, which turns the
    // controls below into no-ops. The raw pointer is not kept alive by this call, so use it at
    // once and do not store it.
    auto locked = node.lock();
    return locked && locked->Alive() ? locked.get() : nullptr;
}

template <typename Self>
void TweenControls<Self>::Pause() {
    // A nested node is driven by its sequence, so pausing it alone has no meaning; the other
    // controls skip nested nodes for the same reason.
    if (auto* n = Node(); n && !n->nested) n->paused = true;
}

template <typename Self>
void TweenControls<Self>::Play() {
    if (auto* n = Node(); n && !n->nested) n->paused = false;
}

template <typename Self>
void TweenControls<Self>::PlayForward() {
    // Leaves complete as it is: a tween resting at its end stays there, and Restart is the way to
    // play it again.
    if (auto* n = Node(); n && !n->nested) n->paused = false, n->backwards = false;
}

template <typename Self>
void TweenControls<Self>::PlayBackwards() {
    // Clearing complete lets the tween finish, and call onComplete, once more if it is later
    // turned forwards again.
    if (auto* n = Node(); n && !n->nested) n->paused = false, n->backwards = true, n->complete = false;
}

template <typename Self>
void TweenControls<Self>::Restart(bool inIncludeDelay) {
    // Rewind has to come first because it leaves the tween paused.
    Rewind(inIncludeDelay);
    if (auto* n = Node(); n && !n->nested) n->paused = false;
}

template <typename Self>
void TweenControls<Self>::Rewind(bool inIncludeDelay) {
    auto* n = Node();
    if (!n || n->nested) return;
    // A tween that has not started has nothing to undo, and rendering it here would read its start
    // values too early. One that has started keeps the values it read the first time.
    if (n->started) n->Render(0.0, false);
    n->position = 0.0;
    n->loopBase = 0;
    n->complete = false;
    n->backwards = false;
    n->paused = true;
    // Without the delay, a replay moves from the first step on.
    n->delayLeft = inIncludeDelay ? n->delay : 0.f;
}

template <typename Self>
void TweenControls<Self>::Complete() {
    auto* n = Node();
    // An endless tween has no end to jump to, and a complete one must not call onComplete twice.
    if (!n || n->nested || n->loops < 0 || n->complete) return;
    tweens->Finish(*n);
}

template <typename Self>
void TweenControls<Self>::Kill(bool inComplete) {
    auto* n = Node();
    if (!n || n->nested) return;
    tweens->KillNode(*n, inComplete);
}

template <typename Self>
bool TweenControls<Self>::IsPlaying() const {
    auto* n = Node();
    // A tween still waiting out its delay counts as playing; one resting at its end does not.
    return n && !n->paused && !(n->complete && !n->backwards);
}

template <typename Self>
bool TweenControls<Self>::IsComplete() const {
    auto* n = Node();
    return n && n->complete;
}

template <typename Self>
bool TweenControls<Self>::IsBackwards() const {
    auto* n = Node();
    return n && n->backwards;
}

template <typename Self>
float TweenControls<Self>::Elapsed() const {
    auto* n = Node();
    // For an endless tween this is the folded play head and not the total time run, since Advance
    // takes pairs of loops off it.
    return n ? static_cast<float>(n->position) : 0.f;
}

template <typename Self>
float TweenControls<Self>::Duration(bool inIncludeLoops) const {
    auto* n = Node();
    if (!n) return 0.f;
    // With loops included, an endless tween gives infinity.
    return inIncludeLoops ? static_cast<float>(n->FullDuration()) : n->duration;
}

// The member bodies live in this source file, so both kinds of reference have to be instantiated
// here for other files to link against them.
template class TweenControls<TweenRef>;
template class TweenControls<SequenceRef>;

// --- sequences ------------------------------------------------------------------------------------

SequenceRef::operator TweenRef() const { return TweenRef(node, tweens); }

// The gate for all building calls: null for a dead sequence, which makes them do nothing, and an
// exception once it has started, as its length and children must then stay fixed. The cast relies
// on a SequenceRef being made around a SequenceNode, as TweenFactory::Sequence does.
detail::SequenceNode* SequenceRef::Sequence() const {
    auto* n = Node();
    if (!n) return nullptr;
    if (n->started) throw std::logic_error("A sequence cannot change once it has started");
    return static_cast<detail::SequenceNode*>(n);
}

// Takes a tween over as a child. A dead tween or sequence is ignored quietly, while a tween that
// is the sequence itself, already has a parent or has started is an error of the caller and
// throws.
void SequenceRef::Adopt(double inAt, const TweenRef& inTween) {
    detail::SequenceNode* sequence = Sequence();
    auto child = inTween.node.lock();
    if (!sequence || !child || !child->Alive()) return;
    if (child.get() == sequence || child->nested || child->started) {
        throw std::logic_error("A tween joins one sequence at most, before it has started");
    }
    // The child's delay becomes its place in the sequence.
    const double at = inAt + child->delay;
    // Appended to a sequence 2 seconds long, a child with a delay of 0.5 starts at 2.5.
    child->delay = child->delayLeft = 0.f;
    sequence->Add(at, std::move(child));
}

SequenceRef& SequenceRef::Append(const TweenRef& inTween) {
    if (detail::SequenceNode* sequence = Sequence()) {
        // Read before Adopt, which lengthens the sequence; read afterwards, it would give the
        // child's end to the next Join.
        const double at = sequence->duration;
        Adopt(at, inTween);
        sequence->lastAddedAt = at;
    }
    return *this;
}

SequenceRef& SequenceRef::Join(const TweenRef& inTween) {
    // lastAddedAt is left alone, so several joins in a row share one start. After appending A of 1
    // second and then B, a joined C starts at 1 together with B.
    if (detail::SequenceNode* sequence = Sequence()) Adopt(sequence->lastAddedAt, inTween);
    return *this;
}

// inAt counts from the sequence's start and may overlap other children; a Join that follows uses
// the same time.
SequenceRef& SequenceRef::Insert(float inAt, const TweenRef& inTween) {
    if (detail::SequenceNode* sequence = Sequence()) {
        Adopt(inAt, inTween);
        sequence->lastAddedAt = inAt;
    }
    return *this;
}

SequenceRef& SequenceRef::AppendInterval(float inSeconds) {
    if (detail::SequenceNode* sequence = Sequence()) {
        // A Join after an interval starts where the interval begins, an Append where it ends.
        // Negative seconds count as 0.
        sequence->lastAddedAt = sequence->duration;
        sequence->duration += std::max(0.f, inSeconds);
    }
    return *this;
}

SequenceRef& SequenceRef::AppendCallback(std::function<void()> inCall) {
    if (detail::SequenceNode* sequence = Sequence()) {
        sequence->lastAddedAt = sequence->duration;
        // The callback sits at the present end and adds no length, so the next Append starts at
        // the same time.
        sequence->AddCallback(sequence->duration, std::move(inCall));
    }
    return *this;
}

// --- the factory ----------------------------------------------------------------------------------

namespace {
using Vec3Get = std::function<glm::vec3()>;
using Vec3Set = std::function<void(glm::vec3)>;

// These closures hold a bare object pointer. The factory functions therefore pass the same object
// on as the tween's target, and a node whose tracked target is gone is not rendered.
Vec3Get WorldPositionOf(GameObject* inObject) {
    return [inObject] { return inObject->transform.Position(); };
}
Vec3Set SetWorldPositionOf(GameObject* inObject) {
    return [inObject](glm::vec3 inAt) { inObject->transform.SetPosition(inAt); };
}
Vec3Get LocalPositionOf(GameObject* inObject) {
    return [inObject] { return inObject->transform.LocalPosition(); };
}
Vec3Set SetLocalPositionOf(GameObject* inObject) {
    return [inObject](glm::vec3 inAt) { inObject->transform.SetLocalPosition(inAt); };
}
Vec3Get ScaleOf(GameObject* inObject) {
    return [inObject] { return inObject->transform.LocalScale(); };
}
Vec3Set SetScaleOf(GameObject* inObject) {
    return [inObject](glm::vec3 inScale) { inObject->transform.SetLocalScale(inScale); };
}
// Turns ride in z so that punches and shakes of rotation share the code of positions.
Vec3Get RotationOf(GameObject* inObject) {
    return [inObject] { return glm::vec3(0.f, 0.f, inObject->transform.LocalRotation()); };
}
Vec3Set SetRotationOf(GameObject* inObject) {
    return [inObject](glm::vec3 inTurn) { inObject->transform.SetLocalRotation(inTurn.z); };
}

template <int AXIS>
std::function<float()> Axis(Vec3Get inGet) {
    return [get = std::move(inGet)] { return get()[AXIS]; };
}
// Reads the whole vector again at each write and replaces one part, so tweens of x and y can run
// on the same object without undoing each other.
template <int AXIS>
std::function<void(float)> SetAxis(Vec3Get inGet, Vec3Set inSet) {
    return [get = std::move(inGet), set = std::move(inSet)](float inValue) {
        glm::vec3 value = get();
        value[AXIS] = inValue;
        set(value);
    };
}
}  // namespace

TweenRef TweenFactory::Move(GameObject& inObject, glm::vec3 inTo, float inSeconds) {
    return Make<glm::vec3>(WorldPositionOf(&inObject), SetWorldPositionOf(&inObject), inTo, inSeconds, &inObject);
}
TweenRef TweenFactory::MoveX(GameObject& inObject, float inTo, float inSeconds) {
    return Make<float>(Axis<0>(WorldPositionOf(&inObject)),
                       SetAxis<0>(WorldPositionOf(&inObject), SetWorldPositionOf(&inObject)), inTo, inSeconds,
                       &inObject);
}
TweenRef TweenFactory::MoveY(GameObject& inObject, float inTo, float inSeconds) {
    return Make<float>(Axis<1>(WorldPositionOf(&inObject)),
                       SetAxis<1>(WorldPositionOf(&inObject), SetWorldPositionOf(&inObject)), inTo, inSeconds,
                       &inObject);
}
TweenRef TweenFactory::LocalMove(GameObject& inObject, glm::vec3 inTo, float inSeconds) {
    return Make<glm::vec3>(LocalPositionOf(&inObject), SetLocalPositionOf(&inObject), inTo, inSeconds, &inObject);
}
TweenRef TweenFactory::LocalMoveX(GameObject& inObject, float inTo, float inSeconds) {
    return Make<float>(Axis<0>(LocalPositionOf(&inObject)),
                       SetAxis<0>(LocalPositionOf(&inObject), SetLocalPositionOf(&inObject)), inTo, inSeconds,
                       &inObject);
}
TweenRef TweenFactory::LocalMoveY(GameObject& inObject, float inTo, float inSeconds) {
    return Make<float>(Axis<1>(LocalPositionOf(&inObject)),
                       SetAxis<1>(LocalPositionOf(&inObject), SetLocalPositionOf(&inObject)), inTo, inSeconds,
                       &inObject);
}
TweenRef TweenFactory::MoveOnScreenPixels(GameObject& inObject, glm::vec2 inTo, float inSeconds,
                                          const float* inScreenPerNative) {
    // The glide's own place lives in the tween alone: only its start is read from the object.
    GameObject* object = &inObject;
    // The scale is read through the pointer at each write, so a change during the glide takes
    // effect at once. The number it points to must outlive the tween.
    const float* perNative = inScreenPerNative;
    return Make<glm::vec2>([object] { return glm::vec2(object->transform.Position()); },
                           [object, perNative](glm::vec2 inAt) {
                               const float scale = *perNative;
                               object->transform.SetPosition(
                                   glm::vec3(CameraView::OnScreenPixels(inAt, scale), object->transform.Position().z));
                           },
                           inTo, inSeconds, &inObject);
}
TweenRef TweenFactory::LocalRotate(GameObject& inObject, float inDegrees, float inSeconds) {
    GameObject* object = &inObject;
    return Make<float>([object] { return object->transform.LocalRotation(); },
                       [object](float inTurn) { object->transform.SetLocalRotation(inTurn); }, inDegrees, inSeconds,
                       object);
}
TweenRef TweenFactory::Scale(GameObject& inObject, glm::vec3 inTo, float inSeconds) {
    return Make<glm::vec3>(ScaleOf(&inObject), SetScaleOf(&inObject), inTo, inSeconds, &inObject);
}
TweenRef TweenFactory::Scale(GameObject& inObject, float inTo, float inSeconds) {
    // Uniform in the plane; z stays as it is.
    const float z = inObject.transform.LocalScale().z;
    // z was read when the tween was made, not when it starts.
    return Scale(inObject, glm::vec3(inTo, inTo, z), inSeconds);
}
TweenRef TweenFactory::ScaleX(GameObject& inObject, float inTo, float inSeconds) {
    return Make<float>(Axis<0>(ScaleOf(&inObject)), SetAxis<0>(ScaleOf(&inObject), SetScaleOf(&inObject)), inTo,
                       inSeconds, &inObject);
}

TweenRef TweenFactory::Jump(GameObject& inObject, glm::vec3 inTo, float inHeight, int inJumps, float inSeconds) {
    // The jump, swing and spiral nodes take more than a value to reach, so they are built here and
    // registered through Add. JumpNode raises a jump count below 1 to 1.
    auto node = std::make_shared<detail::JumpNode>(WorldPositionOf(&inObject), SetWorldPositionOf(&inObject), inTo,
                                                   inHeight, inJumps);
    return TweenRef(tweens.Add(node, owner, &inObject, inSeconds), &tweens);
}
TweenRef TweenFactory::LocalJump(GameObject& inObject, glm::vec3 inTo, float inHeight, int inJumps, float inSeconds) {
    auto node = std::make_shared<detail::JumpNode>(LocalPositionOf(&inObject), SetLocalPositionOf(&inObject), inTo,
                                                   inHeight, inJumps);
    return TweenRef(tweens.Add(node, owner, &inObject, inSeconds), &tweens);
}

namespace {
using SwingKind = detail::SwingNode::Kind;
}

TweenRef TweenFactory::PunchPosition(GameObject& inObject, glm::vec3 inPunch, float inSeconds, int inVibrato,
                                     float inElasticity) {
    // Elasticity scales the swings past the start: 0 removes them and 1 makes them as strong as
    // the forward ones. A punch draws nothing at random, hence no dice.
    auto node =
        std::make_shared<detail::SwingNode>(SwingKind::PUNCH, LocalPositionOf(&inObject), SetLocalPositionOf(&inObject),
                                            inPunch, inVibrato, std::clamp(inElasticity, 0.f, 1.f), false, nullptr);
    return TweenRef(tweens.Add(node, owner, &inObject, inSeconds), &tweens);
}
TweenRef TweenFactory::PunchRotation(GameObject& inObject, float inDegrees, float inSeconds, int inVibrato,
                                     float inElasticity) {
    // The angle travels in z to match RotationOf and SetRotationOf.
    auto node = std::make_shared<detail::SwingNode>(SwingKind::PUNCH, RotationOf(&inObject), SetRotationOf(&inObject),
                                                    glm::vec3(0.f, 0.f, inDegrees), inVibrato,
                                                    std::clamp(inElasticity, 0.f, 1.f), false, nullptr);
    return TweenRef(tweens.Add(node, owner, &inObject, inSeconds), &tweens);
}
TweenRef TweenFactory::ShakePosition(GameObject& inObject, float inSeconds, glm::vec3 inStrength, int inVibrato,
                                     float inRandomness, bool inFadeOut) {
    // Strength in z is dropped, so a shake leaves the object's depth alone. The dice belong to the
    // facility, and the node keeps a pointer to them.
    auto node = std::make_shared<detail::SwingNode>(
        SwingKind::SHAKE, LocalPositionOf(&inObject), SetLocalPositionOf(&inObject),
        glm::vec3(inStrength.x, inStrength.y, 0.f), inVibrato, inRandomness, inFadeOut, &tweens.dice);
    return TweenRef(tweens.Add(node, owner, &inObject, inSeconds), &tweens);
}
TweenRef TweenFactory::ShakeScale(GameObject& inObject, float inSeconds, glm::vec3 inStrength, int inVibrato,
                                  float inRandomness, bool inFadeOut) {
    // As with positions, z gets no strength and the z scale stays put.
    auto node = std::make_shared<detail::SwingNode>(SwingKind::SHAKE, ScaleOf(&inObject), SetScaleOf(&inObject),
                                                    glm::vec3(inStrength.x, inStrength.y, 0.f), inVibrato, inRandomness,
                                                    inFadeOut, &tweens.dice);
    return TweenRef(tweens.Add(node, owner, &inObject, inSeconds), &tweens);
}
TweenRef TweenFactory::Spiral(GameObject& inObject, float inSeconds, SpiralMode inMode, float inSpeed,
                              float inFrequency, float inDepth, glm::vec3 inAxis) {
    auto node = std::make_shared<detail::SpiralNode>(LocalPositionOf(&inObject), SetLocalPositionOf(&inObject), inAxis,
                                                     inMode, inSpeed, inFrequency, inDepth);
    return TweenRef(tweens.Add(node, owner, &inObject, inSeconds), &tweens);
}

// Starts with length 0 and grows as children are added. It has an owner but no target of its own;
// each child keeps watch over its own.
SequenceRef TweenFactory::Sequence() {
    auto node = tweens.Add(std::make_shared<detail::SequenceNode>(), owner, nullptr, 0.f);
    node->ease = Ease::LINEAR;  // a sequence's children carry their own easing
    return SequenceRef(node, &tweens);
}

// The call is the node's onComplete, so it is dropped without being made if the owner goes first.
// A wait of 0 seconds fires on the first step that advances the node.
TweenRef TweenFactory::DelayedCall(float inSeconds, std::function<void()> inCall, bool inRealTime) {
    auto node = tweens.Add(std::make_shared<detail::DelayNode>(), owner, nullptr, inSeconds);
    node->realTime = inRealTime;
    node->onComplete = std::move(inCall);
    return TweenRef(node, &tweens);
}

// --- the facility ---------------------------------------------------------------------------------

void Tweens::RunStep() {
    {
        // While depth is raised, a Compact called from a callback does nothing, so the list does
        // not shrink under the loop. The inner block ends before the Compact below, which would
        // otherwise be skipped too.
        ScopedDepth guard(depth);
        // The count is taken up front, so tweens made by callbacks wait for the next step. Going
        // by index and copying the pointer matters because such additions may move the vector's
        // storage.
        const std::size_t count = nodes.size();
        for (std::size_t i = 0; i < count; ++i) {
            std::shared_ptr<detail::TweenNode> node = nodes[i];
            if (node->nested || node->killed) continue;
            if (!node->Alive()) {
                node->killed = true;  // its owner or target went: nothing of it is called any more
                continue;
            }
            if (node->paused || node->earliestStep > currentStep) continue;
            if (node->complete && !node->backwards) continue;
            // At a timeScale of 0.5 an ordinary tween gets half a step's seconds and a realTime
            // one the full step.
            const double seconds = node->realTime ? 1.0 / StepTime::STEPS_PER_SECOND
                                                  : static_cast<double>(time.timeScale) / StepTime::STEPS_PER_SECOND;
            Advance(node, seconds);
        }
    }
    Compact();
}

void Tweens::Advance(const std::shared_ptr<detail::TweenNode>& inNode, double inSeconds) {
    detail::TweenNode& node = *inNode;
    // Running backwards does not wait for the delay.
    if (!node.backwards && node.delayLeft > 0.f) {
        const double left = node.delayLeft - inSeconds;
        if (left > TIME_EPSILON) {
            node.delayLeft = static_cast<float>(left);
            return;
        }
        node.delayLeft = 0.f;
        // With 0.25 of delay left and a step of 0.4, the play head moves on by 0.15. Within the
        // epsilon this can be slightly negative, which Render clamps to 0.
        inSeconds = -left;  // what the delay did not use
    }
    const double total = node.FullDuration();
    const double next = node.position + (node.backwards ? -inSeconds : inSeconds);
    // The tolerance keeps rounding from costing an extra step, and rendering total lands exactly
    // on the end. An endless tween has an infinite total and does not come here.
    if (!node.backwards && next >= total - TIME_EPSILON) {
        node.Render(total, true);
        if (!node.Alive()) return;
        Call(node.onUpdate);
        // onUpdate may itself have completed the tween, and then onComplete must not run again.
        if (node.Alive() && !node.complete) Finish(node);
    } else if (node.backwards && next <= TIME_EPSILON) {
        node.Render(0.0, true);
        if (!node.Alive()) return;
        // Set before onUpdate, so that a callback can start the tween again. Arriving at the start
        // calls no onComplete and kills nothing.
        node.paused = true;  // back at the start: it waits to be played again
        Call(node.onUpdate);
    } else {
        node.Render(next, true);
        if (node.loops < 0 && node.duration > 0.f && node.position >= 2.0 * node.duration) {
            // Endless: fold whole pairs of loops away, keeping the yoyo's direction and precision.
            node.position -= 2.0 * node.duration;
            // With loops of 1 second, position 2.25 becomes 0.25 and loopBase goes from 0 to 2, so
            // the loop number stays even as before.
            node.loopBase += 2;
        }
        if (node.Alive()) Call(node.onUpdate);
    }
}

// Brings the tween to its end if it is not there yet, then reports it. The started test covers a
// tween of zero length, whose position already equals its end.
void Tweens::Finish(detail::TweenNode& ioNode) {
    if (ioNode.position < ioNode.FullDuration() || !ioNode.started) ioNode.Render(ioNode.FullDuration(), true);
    if (!ioNode.Alive()) return;
    // Set before onComplete, so a callback that asks sees a complete tween and a call to Complete
    // from it does nothing.
    ioNode.complete = true;
    ioNode.backwards = false;
    Call(ioNode.onComplete);
    // autoKill applies whatever onComplete did to the play head, so a tween meant to be replayed
    // needs it off.
    if (ioNode.Alive() && ioNode.autoKill) KillNode(ioNode, false);
}

void Tweens::KillNode(detail::TweenNode& ioNode, bool inComplete) {
    if (ioNode.killed) return;
    if (inComplete && !ioNode.complete && ioNode.loops >= 0) {
        const bool autoKill = ioNode.autoKill;
        // Finish would otherwise kill the node itself; switched off, the one kill happens below.
        ioNode.autoKill = false;
        Finish(ioNode);
        ioNode.autoKill = autoKill;
        // onComplete may have killed the node, in which case onKill has run already, or ended its
        // owner or target, in which case it is not called.
        if (ioNode.killed || !ioNode.Alive()) return;
    }
    // The flag goes up before onKill, so a Kill from inside the callback returns at once.
    ioNode.killed = true;
    Call(ioNode.onKill);
}

int Tweens::KillTweensOf(const Trackable& inTarget, bool inComplete) {
    int killed = 0;
    // Works on a copy because the callbacks run by KillNode may add to the list or compact it.
    std::vector<std::shared_ptr<detail::TweenNode>> all = nodes;
    for (const auto& node : all) {
        // The key is compared by address alone; Alive also rules out an old tween whose target is
        // gone and whose address a new object has taken. Children of sequences are left to their
        // sequence.
        if (node->nested || node->targetKey != &inTarget || !node->Alive()) continue;
        KillNode(*node, inComplete);
        ++killed;
    }
    Compact();
    return killed;
}

int Tweens::KillTweensOwnedBy(const Trackable& inOwner, bool inComplete) {
    int killed = 0;
    std::vector<std::shared_ptr<detail::TweenNode>> all = nodes;
    for (const auto& node : all) {
        // The same walk by owner, which also reaches sequences and delayed calls, as these have no
        // target.
        if (node->nested || node->ownerKey != &inOwner || !node->Alive()) continue;
        KillNode(*node, inComplete);
        ++killed;
    }
    Compact();
    return killed;
}

std::size_t Tweens::ActiveCount() const {
    // A sequence counts once, without its children. Paused tweens and finished ones that are not
    // killed count as well.
    return static_cast<std::size_t>(std::count_if(
        nodes.begin(), nodes.end(), [](const auto& inNode) { return !inNode->nested && inNode->Alive(); }));
}

void Tweens::SweepDead() {
    for (const auto& node : nodes) {
        // Tweens that lost their owner or target end without onKill.
        if (!node->Alive()) node->killed = true;
    }
    Compact();
}

void Tweens::Clear() {
    // The list is emptied before the flags are set, and no callback runs. The flags matter for
    // nodes still held elsewhere, whose references then see them as dead.
    std::vector<std::shared_ptr<detail::TweenNode>> all = std::move(nodes);
    nodes.clear();
    for (const auto& node : all) node->killed = true;
}

void Tweens::Compact() {
    if (depth != 0) return;
    // Nested nodes leave the list as well, since their sequence holds them from then on.
    std::erase_if(nodes, [](const auto& inNode) { return inNode->killed || inNode->nested; });
}

}  // namespace brim
