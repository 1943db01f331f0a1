# Store, fees and records: the discount text shared with sign-in, and the
# policies put off during the run.
target_sources(AppCore PRIVATE
    features/store/discount_text.h features/store/discount_text.cpp
    features/store/dismissed_policies.h features/store/dismissed_policies.cpp)
