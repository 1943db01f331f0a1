# Coupons and referrals: the seen time and new-coupons count, and the texts
# of a coupon and of the referral programme.
target_sources(AppCore PRIVATE
    features/store/coupon_rules.h features/store/coupon_rules.cpp
    features/store/coupon_texts.h features/store/coupon_texts.cpp
    features/store/referral_texts.h features/store/referral_texts.cpp
    features/store/coupons_seen.h features/store/coupons_seen.cpp)
# The coupons screen with its cards and the Refer & earn banner, and the
# Refer & earn screen.
target_sources(App PRIVATE
    features/store/coupon_rows.h
    features/store/coupons_controller.h features/store/coupons_controller.cpp
    features/store/referral_rows.h
    features/store/refer_controller.h features/store/refer_controller.cpp)
qt_target_qml_sources(App QML_FILES
    features/store/CouponsScreen.qml
    features/store/CouponCard.qml
    features/store/ReferBanner.qml
    features/store/ReferScreen.qml
    features/store/ReferCodeCard.qml
    features/store/ReferHowItWorks.qml
    features/store/FriendCodeCard.qml
    features/store/ReferFriends.qml)
