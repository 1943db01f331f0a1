# Store, fees and records: the discount text shared with sign-in.
target_sources(AppCore PRIVATE
    features/store/discount_text.h features/store/discount_text.cpp)
