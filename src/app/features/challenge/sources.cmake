# Challenges: the Today tab's card (its drops, countdowns and reloads, the
# winner card's fresh prizes), a prize in one line, the leaderboard's layout
# and the rewards' lines.
target_sources(AppCore PRIVATE
    features/challenge/challenge_card_rules.h features/challenge/challenge_card_rules.cpp
    features/challenge/challenges_rules.h features/challenge/challenges_rules.cpp
    features/challenge/rewards_rules.h features/challenge/rewards_rules.cpp)
# Their views: the Today card, the challenges list and a challenge's detail
# with its leaderboard, and the rewards.
target_sources(App PRIVATE
    features/challenge/challenges_rows.h features/challenge/challenges_look.h
    features/challenge/challenge_card_controller.h features/challenge/challenge_card_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/challenge/ChallengeGradient.qml
    features/challenge/ChallengeBolt.qml
    features/challenge/ChallengeWinnerCard.qml
    features/challenge/ChallengeCard.qml)
target_sources(App PRIVATE
    features/challenge/challenges_controller.h features/challenge/challenges_controller.cpp
    features/challenge/challenges_detail_controller.h features/challenge/challenges_detail_controller.cpp
    features/challenge/rewards_controller.h features/challenge/rewards_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/challenge/ChallengesScreen.qml
    features/challenge/ChallengeTile.qml
    features/challenge/ChallengeDetailScreen.qml
    features/challenge/ChallengeWinnerTile.qml
    features/challenge/ChallengePodium.qml
    features/challenge/ChallengeBoardRow.qml
    features/challenge/RewardsScreen.qml
    features/challenge/RewardCard.qml
    features/challenge/BadgeStrip.qml)
# Playing a drop.
include(${CMAKE_CURRENT_LIST_DIR}/challenge_play_sources.cmake)
