/// @file catalogue.cpp
#include "catalogue.h"

#include <algorithm>

#include "effects.h"
#include "mixing.h"
#include "songs.h"

namespace soundgen {
namespace {

// Pairs each output path with a render function and brings the raw effect mixes into their final
// form. The template wraps a mono recipe so that it has the same plain function signature as the
// music renderers, which lets both kinds share one table; the effect goes into the first channel
// and the second stays empty. Nothing is rendered while the table is built: the recipe and
// finishEffect run when a caller invokes an entry's render pointer.
template <Samples (*Recipe)()>
Stereo effect() {
  return {finishEffect(Recipe()), {}};
}

constexpr int kEffectKbps = 96;
constexpr int kMusicKbps = 128;

}  // namespace

Samples finishEffect(Samples raw) {
  // The threshold follows the peak, so a peak of 0.5 trims at 0.00005. The floor keeps it above
  // zero for a silent mix. Trimming comes before the length test so that silence does not use up
  // the limit.
  trimSilence(raw, 1e-4f * std::max(1e-6f, peakOf(raw)));
  // A tail cut short by the length limit fades over a longer stretch than a natural ending, so
  // the cut is not heard.
  const bool cut = raw.size() > toSamples(kMaxEffectSeconds);
  if (cut) raw.resize(toSamples(kMaxEffectSeconds));
  fadeEdges(raw, 0.001, cut ? 0.2 : 0.02);
  // Levelling runs last so that it works on the samples actually kept, with the fades already
  // applied.
  normaliseEffect(raw);
  return raw;
}

const std::vector<SoundAsset>& soundCatalogue() {
  // Built once, on the first call, and never changed afterwards, so the returned reference stays
  // valid and threads can read it together.
  static const std::vector<SoundAsset> kAll = {
      {"raw/bgm_menu.mp3", true, renderMenuTheme, kMusicKbps},
      {"raw/bgm_gp.mp3", true, renderBattleTheme, kMusicKbps},
      {"raw/button.mp3", false, effect<effectButton>, kEffectKbps},
      {"raw/upgrade.mp3", false, effect<effectUpgrade>, kEffectKbps},
      {"raw/call_soldier.mp3", false, effect<effectCallSoldier>, kEffectKbps},
      {"raw/call_boss.mp3", false, effect<effectCallBoss>, kEffectKbps},
      {"raw/s_cm_ap.mp3", false, effect<effectCommanderAppears>, kEffectKbps},
      {"raw/mission_complete.mp3", false, effect<effectMissionComplete>, kEffectKbps},
      {"raw/mission_failed.mp3", false, effect<effectMissionFailed>, kEffectKbps},
      {"raw/s0.mp3", false, effect<effectGunshot>, kEffectKbps},
      {"raw/s1.mp3", false, effect<effectBlade>, kEffectKbps},
      {"raw/s2.mp3", false, effect<effectMaceThud>, kEffectKbps},
      {"raw/s3.mp3", false, effect<effectBomb>, kEffectKbps},
      {"raw/s5.mp3", false, effect<effectGeneralStrike>, kEffectKbps},
      {"raw/explo_big.mp3", false, effect<effectBigExplosion>, kEffectKbps},
      {"raw/z0.mp3", false, effect<effectZombieGroan>, kEffectKbps},
      {"raw/z1.mp3", false, effect<effectBurrowerClaw>, kEffectKbps},
      {"raw/z25.mp3", false, effect<effectScreech>, kEffectKbps},
      {"raw/z6.mp3", false, effect<effectSpit>, kEffectKbps},
      {"raw/z10_11.mp3", false, effect<effectWail>, kEffectKbps},
      {"raw/z13.mp3", false, effect<effectWraith>, kEffectKbps},
      {"raw/z15.mp3", false, effect<effectThrowerGrunt>, kEffectKbps},
      {"raw/z16.mp3", false, effect<effectHammerRoar>, kEffectKbps},
      {"raw/z34.mp3", false, effect<effectZombieHit>, kEffectKbps},
      {"raw/z_die_15.mp3", false, effect<effectThrowerDeath>, kEffectKbps},
      {"raw/z_die_16.mp3", false, effect<effectHeavyDeath>, kEffectKbps},
  };
  return kAll;
}

}  // namespace soundgen
