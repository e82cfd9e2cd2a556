/*
 * Streams effects onto the targets: a routine loops without end, walks Targets() afresh on each
 * pass and then waits for a frame or a short time. Since no routine here ends itself, each spell
 * sets a timer that ends the stream and leads, at once or through further timers, to the step
 * back. Two spells start their stream in the startup step, so it already runs during the cast,
 * while their main step sets the clock that ends it. The base keeps a single stream handle, so a
 * spell with two streams has to end the first before starting the second.
 */
#include "skill_animation/spawners/TargetSpawnerAnimations.h"

#include "core/context/GameContext.h"
#include "core/util/Chance.h"
#include "presentation/ViewServices.h"
#include "presentation/backdrop/ViewColors.h"
#include "presentation/fx/ScreenFXFactory.h"

namespace brim {

namespace {

constexpr Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr Color kBlue{0.f, 0.f, 1.f, 1.f};
constexpr Color kGreen{0.f, 1.f, 0.f, 1.f};
constexpr Color kCyan{0.f, 1.f, 1.f, 1.f};
constexpr Color kMagenta{1.f, 0.f, 1.f, 1.f};
constexpr Color kYellow = ToColor(GameContext::COLOR_YELLOW);

// Behind the characters' shadows' layer, above the backdrop: where copies of the field are shown.
constexpr int FIELD_COPY_ORDER = -9950;

// One spinning burst on a target; the spin turns with the parity of the pass.
void PlaceBurst(SpriteFX& ioBurst, Color inTint, const Character& inTarget, int inPass) {
    Random& dice = ViewServices::Dice();
    // White stands for "leave the effect's own colour".
    if (inTint != Color::White()) ioBurst.SetTint(inTint);
    ioBurst.ChangeAnimationType(AnimationLoop::BACKWARD);
    ioBurst.SetRotation(dice.Range(0, 360));
    ioBurst.CenterOnCharacter(inTarget.GetCenterPosition());
    ioBurst.SetScale(dice.Range(0.5f, 1.f));
    // Odd passes spin by 100 and even ones by -100, so successive bursts on a target turn against
    // each other.
    ioBurst.SetConstantRotation(inPass % 2 == 1 ? 100.f : -100.f);
    ioBurst.SetConstantScaling(-1.f).SetFade(1.5f);
}

}  // namespace

// ---- Chromaburst

ChromaburstAnimation::ChromaburstAnimation()
    : StreamSkillAnimator("CHROMABURST"), burstColors{kRed, kBlue, kGreen, kCyan, kMagenta, kYellow} {}

void ChromaburstAnimation::PlayMainAnimations() {
    PlaySFX("recharge");
    // Only this timer ends the burst routine; its length scales with TimeMod().
    After(0.35f * TimeMod(), [this] { FinishInitialFX(); });
    StartStream(SpawnFX());
}

Routine ChromaburstAnimation::SpawnFX() {
    Random& dice = ViewServices::Dice();
    while (true) {
        // Counted once per pass, not per target, so all bursts of one pass spin the same way.
        const int k = particleCounter++;
        for (Character* target : Targets()) {
            // Each target rolls its own colour. The index has to stay within 0 to 5, so this
            // relies on the whole-number Range() leaving out its upper bound.
            const Color tint = burstColors[static_cast<std::size_t>(dice.Range(0, 6))];
            PlaceBurst(RequestFX("radial_burst"), tint, *target, k);
        }
        co_await NextFrame();
    }
}

void ChromaburstAnimation::FinishInitialFX() {
    // The bursts stop first, then a fixed 0.3 seconds pass before the explosions, whatever
    // TimeMod() is.
    EndStream();
    After(0.3f, [this] { ShowBursts(); });
}

void ChromaburstAnimation::ShowBursts() {
    PlaySFX("chromaburst");
    for (Character* target : Targets()) Fx().RequestAirExplosion("air_explosion_4", target->GetCenterPosition());
    // The last link of the chain: the step completes only from here.
    After(0.5f * TimeMod(), [this] { MoveSourceBackToOriginThenCompleteCurrentStep(); });
}

// ---- Recharge

void RechargeAnimation::PlayMainAnimations() {
    PlaySFX("recharge");
    SpriteFX& copy = Fx().RequestScreenCaptureFX();
    copy.SetOrderInLayer(FIELD_COPY_ORDER);
    // No handle is kept for the copy: it fades by itself while the bursts run on their own clock.
    copy.SetFade(0.6f);
    copy.SetTint(kBlue);
    copy.AddSinWaveToTexture(1.4f);
    copy.SetConstantScaling(1.f);
    After(0.35f * TimeMod(), [this] { EndStreamThenStepBack(0.1f * TimeMod()); });
    StartStream(SpawnFX());
}

Routine RechargeAnimation::SpawnFX() {
    const Color lightBlue = ToColor(GameContext::COLOR_LIGHT_BLUE);
    while (true) {
        // Pass 0 hands PlaceBurst() white and so stays untinted, pass 1 is light blue, and so on
        // in turn.
        const int k = particleCounter++;
        for (Character* target : Targets())
            PlaceBurst(RequestFX("radial_burst"), k % 2 == 1 ? lightBlue : Color::White(), *target, k);
        co_await NextFrame();
    }
}

// ---- GroupHeal

void GroupHealAnimation::PlayStartupAnimations() {
    Random& dice = ViewServices::Dice();
    const Color uncommon = ToColor(GameContext::COLOR_UNCOMMON);
    const float width = static_cast<float>(GameContext::NATIVE_WIDTH) / 100.f;
    const float height = static_cast<float>(GameContext::NATIVE_HEIGHT) / 100.f;
    // Placed all at once before the cast begins; only the clinks on the targets come from the
    // stream.
    for (int i = 0; i < 110; ++i) {
        SpriteFX& sparkle = RequestFX("sparkle");
        sparkle.ChangeAnimationType(AnimationLoop::FORWARD);
        sparkle.SetPositionRandomInsideOf({0.f, 0.f}, width, height);
        sparkle.SetTint(uncommon);
        sparkle.SetScale(dice.Range(1.f, 2.f));
        // About half the sparkles are dimmed, so the field doesn't shine evenly.
        if (FlipCoin(dice)) sparkle.SetAlpha(0.6f);
        sparkle.SetFade(0.45f).SetGravity(1.f).SetConstantRotation(-150.f);
    }
    StartStream(SpawnFX());
    SourcePlaysCastAnimThenCompletesCurrentStep();
}

void GroupHealAnimation::PlayMainAnimations() {
    PlaySFX("group_heal");
    // The clock starts with the main step, so the stream lasts for the whole cast and then this
    // time on top.
    After(1.f * TimeMod(), [this] { EndStreamThenStepBack(); });
}

Routine GroupHealAnimation::SpawnFX() {
    const Color uncommon = ToColor(GameContext::COLOR_UNCOMMON);
    constexpr float period = 0.083333336f;
    while (true) {
        // The timer returns to zero and drops the excess, so the real gap is a whole number of
        // frames. At 50 frames a second it reads 0.02, 0.04, 0.06, 0.08 and fires on 0.10, not on
        // 0.083. The fraction left at the end of a use carries into the next.
        const float t = particleTimer + FrameTime();
        particleTimer = t > period ? 0.f : t;
        if (t > period)
            for (Character* target : Targets()) {
                // Counted per clink, so neighbouring targets get different kinds. With three
                // targets the first gets number 0, then number 3, and so changes kind each time;
                // with two it gets 0, 2, 4 and keeps its kind.
                const int k = largeParticleCounter++;
                SpriteFX& clink = RequestFX(k % 2 == 1 ? "clink_1" : "clink_2");
                clink.SetTint(k % 2 == 1 ? kGreen : uncommon);
                clink.SetPositionRandomInsideOf(target->GetCenterPosition(), 0.5f, 0.5f);
            }
        co_await NextFrame();
    }
}

// ---- Sharpen

void SharpenAnimation::PlayStartupAnimations() {
    // Started ahead of the cast, so the sparkles already run when the first cut lands.
    StartStream(SpawnFX());
    SourcePlaysCastAnimThenCompletesCurrentStep();
}

void SharpenAnimation::PlayMainAnimations() {
    PlaySFX("sharpen");
    PlaySharpenAnimationOnTopOfEachTarget();
    // With the cut made at once, the cuts fall at 0, 0.3, 0.6 and 0.9 and the end at 1.2, all
    // scaled by the same factor, so their even spacing holds at any speed.
    for (float at : {0.3f, 0.6f, 0.9f}) After(at * TimeMod(), [this] { PlaySharpenAnimationOnTopOfEachTarget(); });
    After(1.2f * TimeMod(), [this] { EndStreamThenStepBack(); });
}

void SharpenAnimation::PlaySharpenAnimationOnTopOfEachTarget() {
    Random& dice = ViewServices::Dice();
    const Color lightBlue = ToColor(GameContext::COLOR_LIGHT_BLUE);
    for (Character* target : Targets()) {
        SpriteFX& cut = RequestFX("crosscut");
        cut.CenterOnCharacter(target->GetCenterPosition());
        // A fresh angle for each cut keeps the four on one target from simply repeating.
        cut.SetRotation(dice.Range(0, 360));
        cut.SetPostAnimationFade(1.f);
        cut.SetTint(lightBlue);
    }
}

Routine SharpenAnimation::SpawnFX() {
    const Color lightBlue = ToColor(GameContext::COLOR_LIGHT_BLUE);
    while (true) {
        // Two sparkles per target per frame, so the load grows with both: three targets at 60
        // frames a second make 360 a second.
        for (Character* target : Targets())
            for (int i = 0; i < 2; ++i) {
                SpriteFX& sparkle = RequestFX("sparkle");
                sparkle.SetTint(lightBlue);
                sparkle.SetAlpha(0.8f);
                sparkle.SetPositionRandomInsideOf(target->GetCenterPosition(), 0.8f, 0.8f);
            }
        co_await NextFrame();
    }
}

// ---- Torment

void TormentAnimation::PlayMainAnimations() {
    PlaySFX("spooky_ambience");
    StartStream(SpawnFX());
    // With TimeMod() at 1 this leaves room for about 36 ghosts on each target.
    After(2.f * TimeMod(), [this] { EndStreamThenStepBack(0.1f * TimeMod()); });
}

Routine TormentAnimation::SpawnFX() {
    Random& dice = ViewServices::Dice();
    while (true) {
        for (Character* target : Targets()) {
            SpriteFX& ghost = RequestFX("ghost");
            ghost.SetPositionRandomInsideOf(target->GetCenterPosition(), 0.15f, 0.15f);
            ghost.SetAlpha(0.8f);
            // Rolled into named values because C++ leaves the order of evaluating arguments open;
            // this way the x roll always comes before the y roll.
            const float vx = dice.Range(-0.5f, 0.5f);
            const float vy = dice.Range(-0.5f, 0.5f);
            ghost.SetFade(1.4f).SetVelocity(vx, vy);
            ghost.SetShake(0.02f, 0.f, 1.f / 24.f, ShakeType::RANDOM);
        }
        co_await Seconds(0.055555556f);
    }
}

// ---- Smite and StunBolt

void SmiteAnimation::PlayMainAnimations() {
    PlaySFX("smite");
    StartStream(SpawnInitialParticles());
    // The whole chain runs in fixed seconds, without TimeMod(): 1 of sparks, 0.5 after the bolts,
    // 0.3 of smoke and 0.1 before stepping back, 1.9 in all.
    After(1.f, [this] { FinishInitialParticleSpawn(); });
}

Routine SmiteAnimation::SpawnInitialParticles() {
    Random& dice = ViewServices::Dice();
    const std::string id = IsStunBolt() ? "particle_17" : "particle";
    while (true) {
        for (Character* target : Targets())
            for (int i = 0; i < 2; ++i) {
                SpriteFX& spark = RequestFX(id);
                // A box of no height spreads the sparks along a line at the feet.
                spark.SetPositionRandomInsideOf(target->GetBasePosition(), 0.6f, 0.f);
                spark.SetScale(dice.Range(1.f, 1.5f));
                // The sparks start at rest; the upward push set below is what lifts them.
                spark.SetVelocity(0.f, 0.f);
                spark.SetTint(Color::White());
                spark.SetVelocityAugment(0.f, 0.07f).SetFade(1.f);
                if (IsStunBolt()) spark.SetTint(kMagenta);
            }
        co_await NextFrame();
    }
}

void SmiteAnimation::FinishInitialParticleSpawn() {
    // Has to come before the smoke starts: StartStream() overwrites the handle, and a spark
    // routine still running could then no longer be stopped.
    EndStream();
    ShakeCamera(0.1f, 0.005f, 0.06f);
    // The observer flashes the backdrop only where the player allows flashes.
    FlashBackground();
    for (Character* target : Targets()) {
        SpriteFX& bolt = RequestFX("lightning_bolt");
        bolt.SetPosition(target->GetBasePosition() + glm::vec2(0.f, -0.1f));
        bolt.SetPostAnimationFade(3.f);
        if (IsStunBolt()) bolt.SetTint(kMagenta);
    }
    After(0.5f, [this] { StartSpawningSmoke(); });
}

void SmiteAnimation::StartSpawningSmoke() {
    // Reuses the stream handle freed when the sparks ended, so an abandoned use stops the smoke
    // through the same base code.
    StartStream(SpawnSmoke());
    After(0.3f, [this] { EndStreamThenStepBack(0.1f); });
}

Routine SmiteAnimation::SpawnSmoke() {
    Random& dice = ViewServices::Dice();
    while (true) {
        for (Character* target : Targets())
            for (float s : {1.f, -1.f}) {
                SpriteFX& puff = RequestFX("smoke_swirl_m");
                puff.SetPositionRandomInsideOf(target->GetBasePosition(), 0.3f, 0.f);
                puff.SetScale(dice.Range(0.5f, 1.f));
                puff.SetConstantRotation(360.f * s);
                puff.SetVelocity(dice.Range(0.1f, 0.5f) * s, 0.f);
                // The push works against the sideways drift and lifts the puff.
                puff.SetVelocityAugment(-0.01f * s, 0.03f).SetFade(0.7f);
            }
        co_await NextFrame();
    }
}

}  // namespace brim
