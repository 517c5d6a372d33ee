#pragma once

namespace qb {

// What the battle asks of the actors it places. The actors' own folders implement these, so the
// battle never includes the hero's or the enemies' headers; the actors reach the battle through
// Game's face and events (battle/events.h).

// The hero, reset for every run.
class HeroActor {
public:
    virtual void initRole() = 0;
    virtual void turnLeft(bool is_left) = 0;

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

// Whatever a hero's blow strikes: the angle pushes it along (-sin a, cos a).
class BlowTarget {
public:
    virtual void beAttack(float atk_angle, int atk_value, float t_bs) = 0;

protected:
    ~BlowTarget() = default;
};

}  // namespace qb
