/// @file damage.cpp Turning landed attacks into hit-point changes: single hits at once through
/// the unit, area effects marked in the pending-effect grids (taken by the units standing there
/// during the unit loops), the two healers' pulses and the base's gun.
#include "battle/field_grid.h"
#include "battle/scene_play.h"
#include "battle/units/object_castle.h"
#include "battle/units/object_robot.h"
#include "battle/units/object_zombie.h"
#include "eng/actions.h"
#include "shell/unit_kinds.h"

using battle::at;
using battle::Cell;

namespace {

/// An amount scaled by the leader skill's factor, in float as the game computes it, truncated.
int scaled(int amount, float percent) {
  return safe::satTrunc(static_cast<double>(static_cast<float>(amount) * percent));
}

// Adds to what the cell already holds, so blasts and heals that land on one cell before it is
// cleared are summed: 20 damage and a heal of 15 leave 5.
template <class Grid>
void addTo(Grid& grid, int c, int r, int amount) {
  at(grid, c, r) = safe::satAdd(at(grid, c, r), amount);
}

}  // namespace

// The slot comes from the index grid as loadMatrixNull last rebuilt it, where -1 means empty, so
// callers must expect nullptr. The cell itself must be on the field, because at() checks no
// bounds.
ObjectZombie* ScenePlay::zombieAt(int col, int row) {
  const int slot = at(arrIndexZombie, col, row);
  return slot >= 0 && slot < POOL ? arrZombie[static_cast<std::size_t>(slot)] : nullptr;
}

ObjectRobot* ScenePlay::robotAt(int col, int row) {
  const int slot = at(arrIndexRobot, col, row);
  return slot >= 0 && slot < POOL ? arrRobot[static_cast<std::size_t>(slot)] : nullptr;
}

// False covers both an empty cell and a zombie that did not take the hit, which is what lets a
// search move on to the next cell.
bool ScenePlay::hitZombieAt(int col, int row, int amount) {
  ObjectZombie* zombie = zombieAt(col, row);
  return zombie && zombie->subDamage(amount);
}

// Resolves one soldier attack by the first trait that matches, in the order air, blast, heal, then
// plain ground hit. Each branch returns, so a kind with two of these traits acts only on the
// earlier one.
void ScenePlay::subBloodZombie(int kind, eng::Vec2 cell, int damage) {
  if (kind < 0 || kind >= ControlData::NUM_ROBOT) return;
  const auto k = static_cast<std::size_t>(kind);
  // Scaled once for all branches, the healer's pulse included: 15 at a factor of 1.5 gives 22.
  const int d = scaled(damage, varDamagePercent);
  const Cell from = battle::cellOf(cell);
  const int arena = ControlData::arrRobotArenaAttack[k];
  const int width = ControlData::arrRobotWidthAttack[k];
  const int offsets = battle::offsetsOfWidth(width);
  const auto& grid = arrMatrixZombie;
  // The gate is only remembered during a search, so a zombie that can be hit anywhere in reach is
  // preferred to it.
  bool gateInReach = false;
  // A ground target counts only when the zombie answers that the hit counted (it may already
  // be dead, burrowed, or a flyer that cannot be hit right now); otherwise the search goes on.
  auto hitGround = [&](int c, int r, bool anyKind) {
    const int value = at(grid, c, r);
    // The gate marker is not negative, so it has to be picked out before the value is read as a
    // zombie kind.
    if (value == battle::kGateMarker) {
      gateInReach = true;
      return false;
    }
    if (value < 0 || (!anyKind && battle::isFlyer(value))) return false;
    return hitZombieAt(c, r, d);
  };
  const kinds::SoldierKind& soldier = kinds::soldierKind(kind);
  if (soldier.has(kinds::kHitsAir)) {
    // The first pass looks at flyers over the whole reach, so a flyer three columns away is hit
    // before a walker in the next column. Only if none takes the hit does the second pass accept
    // any kind.
    const bool air = battle::searchArena(from, 1, arena, offsets, [&](int c, int r) {
      return battle::isFlyer(at(grid, c, r)) && hitZombieAt(c, r, d);
    });
    if (air) return;
    const bool hit = battle::searchArena(from, 1, arena, offsets,
                                         [&](int c, int r) { return hitGround(c, r, true); });
    if (!hit && gateInReach && castleZombie) castleZombie->setBloodCastle(d);
    return;
  }
  if (soldier.has(kinds::kBlast)) {
    runEffectScreenForBomb();
    // Columns are walked towards the gate, which fills the last one. Stopping at its first marker
    // makes the gate pay once rather than once per row, and the columns before it are already
    // marked: width 1 at column 19 marks 18 and 19, then hits the gate in 20.
    battle::searchArea(from, 1, width, [&](int c, int r) {
      if (at(grid, c, r) == battle::kGateMarker) {
        if (castleZombie) castleZombie->setBloodCastle(d);
        return true;
      }
      // Empty cells are marked too, since the effect belongs to the cell and not to a unit found
      // now.
      at(arrFlagDamageZombie, c, r) = true;
      addTo(arrDamageZombie, c, r, d);
      return false;
    });
    return;
  }
  if (soldier.has(kinds::kHeals)) {
    if (isHealRobot) return;  // a pulse that finds one pending is lost
    // Only stored here: updateRunning passes it to runHealRobot, ahead of the unit loops.
    isHealRobot = true;
    posHealRobot = cell;
    kindHealRobot = kind;
    varHealRobot = d;
    return;
  }
  const bool hit = battle::searchArena(from, 1, arena, offsets,
                                       [&](int c, int r) { return hitGround(c, r, false); });
  if (!hit && gateInReach && castleZombie) castleZombie->setBloodCastle(d);
}

// The zombies' counterpart walks towards the base, and its damage is not scaled by
// varDamagePercent.
void ScenePlay::subBloodRobot(int kind, eng::Vec2 cell, int damage) {
  if (kind < 0 || kind >= ControlData::NUM_ZOMBIE) return;
  const auto k = static_cast<std::size_t>(kind);
  const Cell from = battle::cellOf(cell);
  auto hitBase = [&] {
    if (castleRobot) castleRobot->setBloodCastle(damage);
  };
  const kinds::ZombieKind& zombie = kinds::zombieKind(kind);
  if (zombie.has(kinds::kAreaAttack)) {
    if (zombie.has(kinds::kShakes)) runEffectScreenForBomb();
    // With step -1 the base's column 0 comes last, so stopping at its first marker hits the base
    // once and skips no soldier's column.
    battle::searchArea(from, -1, ControlData::arrZombieWidthAttack[k], [&](int c, int r) {
      if (at(arrMatrixRobot, c, r) == battle::kBaseMarker) {
        hitBase();
        return true;
      }
      at(arrFlagDamageRobot, c, r) = true;
      addTo(arrDamageRobot, c, r, damage);
      return false;
    });
    return;
  }
  if (zombie.has(kinds::kHealer)) {
    if (isHealZombie) return;
    isHealZombie = true;
    kindHealZombie = kind;
    posHealZombie = cell;
    varHealZombie = damage;
    return;
  }
  // Unlike the soldiers' search, the first occupied cell ends this one, whatever subDamage
  // answers.
  battle::searchArena(from, -1, ControlData::arrZombieArenaAttack[k],
                      battle::offsetsOfWidth(ControlData::arrZombieWidthAttack[k]),
                      [&](int c, int r) {
                        const int value = at(arrMatrixRobot, c, r);
                        if (value == battle::kBaseMarker) {
                          hitBase();
                          return true;
                        }
                        if (value < 0) return false;
                        if (ObjectRobot* robot = robotAt(c, r)) robot->subDamage(damage);
                        return true;
                      });
}

void ScenePlay::runHealRobot() {
  // Cleared before the kind check, so even a rejected pulse makes room for the next.
  isHealRobot = false;
  if (kindHealRobot < 0 || kindHealRobot >= ControlData::NUM_ROBOT) return;
  const int width = ControlData::arrRobotWidthAttack[static_cast<std::size_t>(kindHealRobot)];
  battle::searchArea(battle::cellOf(posHealRobot), 1, width, [&](int c, int r) {
    if (at(arrMatrixRobot, c, r) != battle::kBaseMarker) {
      at(arrFlagDamageRobot, c, r) = true;
      // A heal is negative damage in the same grid: a pulse of 15 adds -15.
      addTo(arrDamageRobot, c, r, safe::satSub(0, varHealRobot));
    }
    return false;
  });
}

void ScenePlay::runHealZombie() {
  isHealZombie = false;
  if (kindHealZombie < 0 || kindHealZombie >= ControlData::NUM_ZOMBIE) return;
  const int width = ControlData::arrZombieWidthAttack[static_cast<std::size_t>(kindHealZombie)];
  // No visit stops this walk, so the direction does not matter and cells beyond a gate marker are
  // still reached.
  battle::searchArea(battle::cellOf(posHealZombie), 1, width, [&](int c, int r) {
    if (at(arrMatrixZombie, c, r) != battle::kGateMarker) {
      at(arrFlagDamageZombie, c, r) = true;
      addTo(arrDamageZombie, c, r, safe::satSub(0, varHealZombie));
    }
    return false;
  });
}

void ScenePlay::updateCastleRobot(float dt) {
  if (!castleRobot) return;
  castleRobot->updateSchedule(dt);
  if (castleRobot->isUpdateNextTurn()) {
    if (isCastleAttackZombie()) {
      if (isAttackAir) {
        isAttackAir = false;
        castleRobot->setGunAttackAir();
      } else {
        castleRobot->setGunAttackGround();
      }
    } else {
      castleRobot->setGunIdle();
    }
  }
  // isFire is cleared as it is read, so one raised flag gives one shot.
  if (castleRobot->isFire) {
    castleRobot->isFire = false;
    subBloodZombieFromCastle(ControlData::varTulletDame);
  }
}

void ScenePlay::subBloodZombieFromCastle(int damage) {
  // The shot lands on whatever zombie is nearest the base now, not on the one aimed at.
  for (int c = 0; c < 5; ++c) {
    for (int r = 0; r < ROWS; ++r) {
      // Columns are scanned outwards from the base and rows from 0, so with zombies at (3, 0) and
      // (2, 5) the one in column 2 is hit. Flyers count as well.
      if (at(arrMatrixZombie, c, r) >= 0) {
        if (ObjectZombie* zombie = zombieAt(c, r))
          zombie->subDamage(scaled(damage, varDamagePercent));
        return;
      }
    }
  }
}

void ScenePlay::runEffectScreenForBomb() {
  // A blast during a running shake neither restarts nor lengthens it.
  if (isEffectBomb) return;
  isEffectBomb = true;
  timeEffectBomb = 0;
  // The same shake every time: made once and started again from its beginning, unless the last
  // one is somehow still running.
  if (!screenShake || screenShake->isRunning()) {
    // The moves add up to zero (-3 + 6 - 3), so a completed shake leaves the layer where it was.
    screenShake = eng::Sequence::create({eng::MoveBy::create(0.1f, {-3, 0}),
                                         eng::MoveBy::create(0.1f, {6, 0}),
                                         eng::MoveBy::create(0.1f, {-3, 0})});
  }
  runAction(screenShake);
}

void ScenePlay::updateEffectScreenForBomb(float dt) {
  if (!isEffectBomb) return;
  timeEffectBomb += dt;
  // Slightly longer than the 0.3 s of the three moves, so the next shake starts after the layer
  // has settled.
  if (timeEffectBomb > 0.35) isEffectBomb = false;
}
