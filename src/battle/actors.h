#pragma once

namespace engine {
class Node;
}

namespace qb {

class FireWallActor;

// What the battle asks of the actors it places. The actors' own folders implement these, so the
// battle never includes the hero's or the enemies' headers; the actors reach the battle through
// Game's face and events (battle/events.h).

// The hero, reset for every run.
class HeroActor {
public:
    virtual void initRole() = 0;
    virtual void turnLeft(bool is_left) = 0;
    // One heart back, with the healing effect.
    virtual void addRoleHp() = 0;
    // The fire-wall holder it carries, if any.
    virtual FireWallActor* fireWall() = 0;

protected:
    ~HeroActor() = default;
};

// A fighter of the level (a freshly cloned enemy stands as scenery until it joins).
class FighterActor {
public:
    virtual void joinFight(bool is_boss) = 0;

protected:
    ~FighterActor() = default;
};

// An energy wave: starts its one play.
class WaveActor {
public:
    virtual void initEfx() = 0;

protected:
    ~WaveActor() = default;
};

// The orbs circling the hero: shows as many as the fire wall's level.
class FireWallActor {
public:
    virtual void refrushFireWall() = 0;

protected:
    ~FireWallActor() = default;
};

// A fire bullet: lives the given seconds.
class BulletActor {
public:
    virtual void setDelayBullet(float seconds) = 0;

protected:
    ~BulletActor() = default;
};

// An explosion left by a bursting enemy: starts its one play.
class BombActor {
public:
    virtual void initEfx() = 0;

protected:
    ~BombActor() = default;
};

// An enemy's hit box: names the enemy it belongs to, so projectiles can strike it.
class HitBoxActor {
public:
    virtual engine::Node* fatherObj() const = 0;

protected:
    ~HitBoxActor() = default;
};

// Whatever a hero's blow strikes: the angle pushes it along (-sin a, cos a).
class BlowTarget {
public:
    virtual void beAttack(float atk_angle, int atk_value, float t_bs) = 0;

protected:
    ~BlowTarget() = default;
};

}  // namespace qb
