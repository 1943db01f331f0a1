#pragma once

namespace qv::sample {

class Schema;
class World;

// Challenges, brain-break games and rewards (data/areas/challenges.json):
// running, ended and upcoming challenges with their open rounds, prizes,
// winners and leaderboards; playing a round of questions (timed by the run's
// clock, with streaks and speed bonuses) or a game; today's brain-break
// games with a daily limit, rounds dealt and judged here; and the rewards
// won. Plays and best scores live as long as the run. With
// `brainBreakClosedNow` the coaching's class hours hold from half an hour
// before the run's start to two hours after it, so the games are closed now.
void addChallengesFields(Schema &schema, World &world, bool brainBreakClosedNow = false);

} // namespace qv::sample
