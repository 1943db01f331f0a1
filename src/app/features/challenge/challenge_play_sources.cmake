# Playing a challenge drop: the rules of its countdown, its looks and its
# result, and their texts (AppCore); the screen's controller, its question
# media and the QML of its stages (App).
target_sources(AppCore PRIVATE
    features/challenge/challenge_play_rules.h features/challenge/challenge_play_rules.cpp
    features/challenge/challenge_play_texts.h features/challenge/challenge_play_texts.cpp)
target_sources(App PRIVATE
    features/challenge/challenge_play_rows.h
    features/challenge/challenge_play_controller.h features/challenge/challenge_play_controller.cpp
    features/challenge/challenge_play_media.h features/challenge/challenge_play_media.cpp)
qt_target_qml_sources(App QML_FILES
    features/challenge/ChallengeScreen.qml
    features/challenge/ChallengePlayBackdrop.qml
    features/challenge/ChallengePlayReady.qml
    features/challenge/ChallengePlayBoard.qml
    features/challenge/ChallengePlayOptionTile.qml
    features/challenge/ChallengePlayVerdict.qml
    features/challenge/ChallengePlayScorePill.qml
    features/challenge/ChallengePlayStreakFlame.qml
    features/challenge/ChallengePlayMedia.qml
    features/challenge/ChallengePlayDone.qml)
